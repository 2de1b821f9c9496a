/*
 * Turns live play into script lines as each input passes through. Before writes pending typing and
 * sets the game clock, the game then handles the input, and After writes the clock, the draws and
 * last the input itself. That order puts a clock or queue line ahead of the input that needs it,
 * so a replay has the values waiting. The clock and typing lines are written only on change, by
 * comparing with what was last written.
 */
#include "apps/common/PlayRecorder.h"

#include <cstdio>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InputField.h"
#include "engine/text/NumberText.h"

namespace tevik {

PlayRecorder::PlayRecorder(std::ostream& out, Runtime& runtime, const Clock& wall,
                           SettableClock& gameClock, ScriptedRandom& random)
    : out_(out), runtime_(runtime), wall_(wall), gameClock_(gameClock), random_(random) {}

void PlayRecorder::Begin(const std::string& language, const std::string& startCopy) {
    out_ << "# A play recorded by tevik --record; tevik-headless --data-dir EMPTY_FOLDER FILE replays it.\n"
         << "language " << language << '\n'
         << "data " << startCopy << '\n';
    // The returned draws are dropped on purpose; left in the journal, they would be written as
    // queue lines of the first input.
    random_.TakeDraws(); // anything drawn before the game began is no part of the play
    gameClock_.Set(wall_.Now());
}

void PlayRecorder::OpenScreen(int index) {
    gameClock_.Set(wall_.Now());
    runtime_.OpenScreen(index);
    WriteClockAndDraws();
    out_ << "open " << index << '\n';
}

std::string PlayRecorder::ClockText(DateTime time) {
    char fraction[16];
    // Zero padding keeps the fraction seven digits wide: 42 ticks past the second give ".0000042",
    // where an unpadded 42 would read as a far larger fraction.
    std::snprintf(fraction, sizeof fraction, ".%07lld",
                  static_cast<long long>(time.Ticks() % DateTime::TicksPerSecond));
    return time.Format("yyyy'-'MM'-'dd' 'HH':'mm':'ss", Culture::English) + fraction;
}

void PlayRecorder::Before(const GameInput& input) {
    WriteTypedText();
    gameClock_.Set(wall_.Now());
    // Handling the click may destroy the object, so After must not ask it for its path.
    if (input.kind == GameInput::Kind::Click) pressed_ = input.object->Path();
}

void PlayRecorder::After(const GameInput& input) {
    WriteClockAndDraws();
    switch (input.kind) {
    case GameInput::Kind::Frame: out_ << "frames 1 " << ShortestText(input.seconds) << '\n'; break;
    case GameInput::Kind::Click: out_ << "press " << pressed_ << '\n'; break;
    case GameInput::Kind::Back: out_ << "back\n"; break;
    case GameInput::Kind::EndTextEntry: out_ << "enter\n"; break;
    case GameInput::Kind::Suspend: out_ << "suspend\n"; break;
    case GameInput::Kind::Shutdown: out_ << "quit\n"; break;
    }
    // A text box that took the keyboard starts from what it shows.
    if (runtime_.TextEntry() != typedField_) {
        typedField_ = runtime_.TextEntry();
        typedText_ = typedField_ ? typedField_->text : "";
    }
    out_.flush();
}

// Typing goes straight into the text box; it counts once something reads the box, which is
// always through a later input, so it is written down just before that one.
void PlayRecorder::WriteTypedText() {
    const InputField* field = runtime_.TextEntry();
    // The line carries the whole text, not the added letters: a box noted as "ab" that now holds
    // "abc" gives "type PATH abc". Unchanged text gives no line.
    if (!field || field != typedField_ || field->text == typedText_) return;
    typedText_ = field->text;
    out_ << "type " << field->Owner().Path() << ' ' << typedText_ << '\n';
}

void PlayRecorder::WriteClockAndDraws() {
    const DateTime shown = gameClock_.Now();
    // Inputs that fall on the same tick share one clock line. The starting value of -1 matches no
    // real time, so the first call writes one.
    if (shown.Ticks() != writtenTicks_) {
        out_ << "clock " << ClockText(shown) << '\n';
        writtenTicks_ = shown.Ticks();
    }
    for (const DrawRecord& draw : random_.TakeDraws()) {
        out_ << "queue " << (draw.isFloat ? "float " : "int ");
        if (draw.isFloat) out_ << ShortestText(static_cast<float>(draw.value));
        else out_ << static_cast<int>(draw.value);
        if (!draw.asker.empty()) out_ << " for " << draw.asker;
        out_ << '\n';
    }
}

} // namespace tevik
