/*
 * Draws simulation results as SVG text: RunPlot shows one run as lines over time in three stacked
 * panels, SeedPlot shows many runs as bars stacked by the day they ended. Both open the document
 * with Header, set up Panel objects that turn days and values into pixels, and append shapes to
 * one stream before closing the svg element. SVG paints in document order, so frames go in before
 * the lines, bars and marks that must lie over them.
 */
#include "apps/tools/headless/BalancePlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace tevik {

namespace {

constexpr double kWidth = 1000;
constexpr double kLeft = 70, kRight = 180; // margins: axis labels, legend
// 1000 - 70 - 180 leaves 750 pixels for the days.
constexpr double kPlotWidth = kWidth - kLeft - kRight;

// Four significant digits keep coordinates short: 523.456 becomes "523.5". Values from 10000 up
// switch to exponent form, 123456 giving "1.235e+05".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

// Works character by character, so the "&" of an inserted entity is not escaped again. Quotes pass
// unchanged, which suits text between tags but not the single-quoted attributes used here.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// A panel's frame: its box, title, day ticks along the bottom and value ticks on the left.
struct Panel {
    double top, height, low, high;
    int days;

    // days is the divisor and must be above zero. In a 30-day panel, day 15 lies at 70 + 750 * 15
    // / 30 = 445.
    double X(double day) const { return kLeft + kPlotWidth * day / days; }
    // SVG's y grows downwards, hence the 1.0 - share: with top 60, height 200 and a range of 0 to
    // 100, the value 25 lies at 60 + 200 * 0.75 = 210. Values outside the range are held at the
    // edge, and a range without extent puts everything at half height instead of dividing by zero.
    double Y(double value) const {
        const double share = high > low ? (value - low) / (high - low) : 0.5;
        return top + height * (1.0 - std::clamp(share, 0.0, 1.0));
    }

    void Draw(std::ostringstream& svg, const std::string& title, const std::string& unit) const {
        svg << "<rect x='" << kLeft << "' y='" << top << "' width='" << kPlotWidth << "' height='"
            << height << "' fill='#fbfaf6' stroke='#999'/>\n";
        svg << "<text x='" << kLeft << "' y='" << top - 8 << "' font-size='15' font-weight='bold'>"
            << Escaped(title) << "</text>\n";
        // Beyond 20 days only each fifth one gets a line and number, so that the labels do not run
        // together.
        for (int day = 0; day <= days; day += days > 20 ? 5 : 1) {
            svg << "<line x1='" << X(day) << "' y1='" << top << "' x2='" << X(day) << "' y2='"
                << top + height << "' stroke='#e4e1d8'/>\n";
            svg << "<text x='" << X(day) << "' y='" << top + height + 15
                << "' font-size='11' text-anchor='middle'>" << day << "</text>\n";
        }
        // Five labels at quarter steps; a range of 0 to 100 gives 0, 25, 50, 75 and 100.
        for (int tick = 0; tick <= 4; ++tick) {
            const double value = low + (high - low) * tick / 4.0;
            svg << "<text x='" << kLeft - 6 << "' y='" << Y(value) + 4
                << "' font-size='11' text-anchor='end'>" << Number(value) << unit << "</text>\n";
        }
    }
};

// How one curve is drawn: value is an index into a step's values, and the maximum it is measured
// against comes either from another column of the same step or from fixedMaximum. Legend reads
// only the label and colour, so SeedPlot fills the rest with zeros.
struct Series {
    const char* label;
    const char* colour;
    std::size_t value;
    std::size_t maximum; // a column, or npos for a fixed scale
    double fixedMaximum;
};

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The index found in fields is applied to the values of every step, so both must keep the same
// order. A missing name throws, since there is no column to fall back on.
std::size_t Column(const SimulationResult& result, const std::string& name) {
    const auto found = std::find(result.fields.begin(), result.fields.end(), name);
    if (found == result.fields.end())
        throw std::invalid_argument("a plot needs the field \"" + name + "\" in the run");
    return static_cast<std::size_t>(found - result.fields.begin());
}

void Line(std::ostringstream& svg, const SimulationResult& result, const Panel& panel,
          const Series& series, double scale) {
    svg << "<polyline fill='none' stroke='" << series.colour << "' stroke-width='1.6' points='";
    // Starting at -1 lets a first step at day 0 pass the spacing test below. The last step also
    // passes it whatever the distance, so the curve reaches the end of the run.
    double last = -1;
    for (const auto& step : result.steps) {
        const double day = step.Day();
        // One point per tenth of a day is as fine as the picture can show.
        if (day - last < 0.1 && &step != &result.steps.back()) continue;
        last = day;
        // The maximum is read from each step, so the share follows a limit that changes during the
        // run. A stock of 30 out of 120 at scale 100 gives 25. A maximum of zero or less leaves
        // the value unscaled, which is how money, with fixedMaximum 0, is plotted as a plain
        // amount.
        const double maximum = series.maximum == kNone ? series.fixedMaximum : step.values[series.maximum];
        const double value = step.values[series.value] * (maximum > 0 ? scale / maximum : 1.0);
        svg << Number(panel.X(day)) << ',' << Number(panel.Y(value)) << ' ';
    }
    svg << "'/>\n";
}

// Entries stand in the right margin, 18 pixels apart. Labels are written without escaping, so they
// must hold no markup characters.
void Legend(std::ostringstream& svg, const Panel& panel, const std::vector<Series>& series) {
    double y = panel.top + 14;
    for (const auto& entry : series) {
        const double x = kLeft + kPlotWidth + 12;
        svg << "<line x1='" << x << "' y1='" << y - 4 << "' x2='" << x + 18 << "' y2='" << y - 4
            << "' stroke='" << entry.colour << "' stroke-width='3'/>\n";
        svg << "<text x='" << x + 24 << "' y='" << y << "' font-size='12'>" << entry.label << "</text>\n";
        y += 18;
    }
}

// Draws one dashed line from the top of the first panel to the bottom of the last, crossing those
// between. A run that is still "running" has no end to mark.
void EndMark(std::ostringstream& svg, const SimulationEnding& ending, const Panel& first,
             const Panel& last) {
    if (ending.how == "running") return;
    const double x = first.X(ending.Day());
    svg << "<line x1='" << x << "' y1='" << first.top << "' x2='" << x << "' y2='"
        << last.top + last.height << "' stroke='#c0392b' stroke-width='2' stroke-dasharray='6 4'/>\n";
    // Past 70% of the width, at x = 595, the text is put to the left of the line so that it does
    // not run into the legend. Its white stroke is painted beneath the fill, which keeps it
    // readable over curves.
    const bool leftSide = x > kLeft + kPlotWidth * 0.7;
    svg << "<text x='" << x + (leftSide ? -6 : 6) << "' y='" << first.top + 16
        << "' font-size='13' fill='#c0392b' stroke='white' stroke-width='4' paint-order='stroke'"
        << " text-anchor='" << (leftSide ? "end" : "start") << "'>"
        << Escaped(ending.how) << ", day " << Number(ending.Day()) << "</text>\n";
}

// Leaves the svg element open; the caller adds the content and the closing tag.
std::string Header(double height, const std::string& title) {
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kWidth << "' height='" << height
        << "' viewBox='0 0 " << kWidth << ' ' << height
        << "' font-family='DejaVu Sans, sans-serif'>\n<rect width='100%' height='100%' fill='white'/>\n"
        << "<text x='" << kLeft << "' y='28' font-size='19' font-weight='bold'>" << Escaped(title)
        << "</text>\n";
    return svg.str();
}

} // namespace

std::string RunPlot(const SimulationResult& result, const std::string& title, int days) {
    const auto at = [&](const char* name) { return Column(result, name); };
    // All columns are looked up while these lists are built, so a run lacking a field throws
    // before any drawing starts.
    const std::vector<Series> stocks{
        {"food", "#8e5b2a", at("foodStok"), at("foodStokMax"), 0},
        {"cooked meals", "#e67e22", at("cookedFoodStok"), at("cookedFoodStokMax"), 0},
        {"water", "#2e86c1", at("waterStok"), at("waterStokMax"), 0},
        {"cigarettes", "#7f8c8d", at("cigaretteStok"), at("cigaretteStokMax"), 0}};
    const std::vector<Series> body{
        {"energy", "#f1c40f", at("energy"), at("energyMax"), 0},
        {"hunger", "#d35400", at("hunger"), at("hungerMax"), 0},
        {"health", "#27ae60", at("biologicHealth"), kNone, 1000},
        {"mood", "#8e44ad", at("mentalHealth"), kNone, 200}};
    // These starting values keep zero on the money axis and give it some height even if the run
    // has no steps or no money. A negative balance pulls the lower edge down.
    double lowMoney = 0, highMoney = 100;
    for (const auto& step : result.steps) {
        lowMoney = std::min(lowMoney, step.values[at("money")]);
        highMoney = std::max(highMoney, step.values[at("money")]);
    }
    const std::vector<Series> money{{"money", "#16a085", at("money"), kNone, 0}};

    // The panels span 60 to 260, 320 to 520 and 580 to 730. The 60 pixels between them hold the
    // day numbers of one and the title of the next, and the axis caption at 760 still fits the
    // height of 770.
    const Panel stockPanel{60, 200, 0, 100, days};
    const Panel bodyPanel{320, 200, 0, 100, days};
    // The upper edge is rounded up to a multiple of 500: 1230 gives 1500, and the least, 100,
    // gives 500.
    const Panel moneyPanel{580, 150, lowMoney, std::ceil(highMoney / 500) * 500, days};
    std::ostringstream svg;
    svg << Header(770, title);
    stockPanel.Draw(svg, "Stocks, share of the most he can keep", "%");
    bodyPanel.Draw(svg, "Energy, hunger, health and mood, share of their maxima", "%");
    moneyPanel.Draw(svg, "Money", "");
    for (const auto& series : stocks) Line(svg, result, stockPanel, series, 100);
    for (const auto& series : body) Line(svg, result, bodyPanel, series, 100);
    Line(svg, result, moneyPanel, money.front(), 1);
    Legend(svg, stockPanel, stocks);
    Legend(svg, bodyPanel, body);
    Legend(svg, moneyPanel, money);
    EndMark(svg, result.ending, stockPanel, moneyPanel);
    svg << "<text x='" << kLeft + kPlotWidth / 2 << "' y='760' font-size='12' text-anchor='middle'>day</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

std::string SeedPlot(const std::vector<SimulationEnding>& endings, const std::string& title, int days) {
    // The order of this table is the order of stacking, the first kind at the bottom, and also
    // that of the legend.
    static const std::pair<const char*, const char*> kinds[] = {
        {"quarantine over", "#27ae60"}, {"recovered", "#2e86c1"}, {"running", "#95a5a6"},
        {"illness", "#c0392b"},         {"organ failure", "#8e44ad"}, {"ended", "#34495e"}};
    // Games by the day they ended (whole days, the last day holding those that lasted).
    std::map<std::string, std::vector<int>> byDay;
    for (const auto& [kind, colour] : kinds) byDay[kind].assign(static_cast<std::size_t>(days) + 1, 0);
    int tallest = 1;
    std::vector<int> total(static_cast<std::size_t>(days) + 1, 0);
    for (const auto& ending : endings) {
        // An ending at day 12.7 counts for day 12. With days = 30, one at 30 or later goes to slot
        // 30, which is why the vectors have days + 1 entries.
        const auto day = static_cast<std::size_t>(std::clamp(static_cast<int>(ending.Day()), 0, days));
        ++byDay[ending.how][day];
        tallest = std::max(tallest, ++total[day]);
    }
    // Four whole-numbered ticks up the side.
    const Panel panel{60, 330, 0, static_cast<double>((tallest + 3) / 4 * 4), days + 1};
    std::ostringstream svg;
    svg << Header(440, title);
    panel.Draw(svg, "Games by the day they ended (" + std::to_string(endings.size()) + " seeds)", "");
    // A bar fills 80% of its slot. The shift of 0.125 bar widths used below is 10% of the slot,
    // which centres the bar.
    const double barWidth = kPlotWidth / (days + 1) * 0.8;
    std::vector<int> stacked(static_cast<std::size_t>(days) + 1, 0);
    std::vector<Series> legend;
    for (const auto& [kind, colour] : kinds) {
        bool any = false;
        for (int day = 0; day <= days; ++day) {
            const int count = byDay[kind][static_cast<std::size_t>(day)];
            if (count == 0) continue;
            any = true;
            // Holds the games already drawn for this day, so the next kind starts where this one
            // stops. The full stack cannot exceed tallest, so Y never cuts a bar off.
            int& below = stacked[static_cast<std::size_t>(day)];
            const double top = panel.Y(below + count);
            svg << "<rect x='" << Number(panel.X(day) + barWidth * 0.125) << "' y='" << Number(top)
                << "' width='" << Number(barWidth) << "' height='" << Number(panel.Y(below) - top)
                << "' fill='" << colour << "'/>\n";
            below += count;
        }
        // Kinds that did not occur stay out of the legend.
        if (any) legend.push_back({kind, colour, 0, 0, 0});
    }
    Legend(svg, panel, legend);
    svg << "<text x='" << kLeft + kPlotWidth / 2 << "' y='430' font-size='12' text-anchor='middle'>day the game ended</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

} // namespace tevik
