#include "engine/services/CapturedLog.h"
#include "engine/services/PreferenceXml.h"
#include "engine/services/TempDataFolder.h"
#include "engine/services/XmlPreferenceStore.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace tevik {
namespace {

std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}
Bytes B(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(XmlPreferenceStoreTest, RoundTripsThroughTheFile) {
    TempDataFolder folder;
    CapturedLog log;
    const float awkward[] = {0.1f,
                             -0.0f,
                             1e-45f,
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::infinity(),
                             3.4028e38f,
                             16777217.0f};
    {
        XmlPreferenceStore store(folder, log);
        store.SetInt("Started", 1);
        store.SetInt("money", -2147483647 - 1);
        for (std::size_t i = 0; i < std::size(awkward); ++i)
            store.SetFloat("f" + std::to_string(i), awkward[i]);
        store.SetFloat("nan", std::nanf(""));
        store.SetInt("a&b<c>d\"e'f", 5);
        store.SetInt("tab\there\nline", 6);
        store.Flush();
    }
    XmlPreferenceStore store(folder, log);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(store.GetInt("Started"), 1);
    EXPECT_EQ(store.GetInt("money"), -2147483647 - 1);
    for (std::size_t i = 0; i < std::size(awkward); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("f" + std::to_string(i))),
                  std::bit_cast<std::uint32_t>(awkward[i]))
            << awkward[i];
    }
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetInt("a&b<c>d\"e'f"), 5);
    EXPECT_EQ(store.GetInt("tab\there\nline"), 6);
    EXPECT_EQ(store.GetFloat("Started", 9.0f), 9.0f); // the wrong type reads as the default
    EXPECT_EQ(store.GetInt("f0", 9), 9);

    const std::string file = Text(folder.Read(store.Path()));
    EXPECT_NE(file.find("    <int name=\"a&amp;b&lt;c&gt;d&quot;e&apos;f\" value=\"5\" />\n"),
              std::string::npos)
        << file;
}

TEST(XmlPreferenceStoreTest, WritesTheAndroidFormAndOnlyWhenChanged) {
    TempDataFolder folder;
    CapturedLog log;
    XmlPreferenceStore store(folder, log);
    store.Flush();
    EXPECT_FALSE(folder.Exists(store.Path())); // nothing changed, nothing written
    store.SetInt("key", 3);
    store.SetFloat("k", 1.5f);
    store.Flush();
    EXPECT_EQ(
        Text(folder.Read(store.Path())),
        "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
        "    <float name=\"k\" value=\"1.5\" />\n    <int name=\"key\" value=\"3\" />\n</map>\n");

    // Writing the same values again is no change: a damaged-on-disk marker survives Flush.
    folder.Replace(store.Path(), B("marker"));
    store.SetInt("key", 3);
    store.DeleteKey("missing");
    store.Flush();
    EXPECT_EQ(Text(folder.Read(store.Path())), "marker");

    store.DeleteAll();
    store.Flush();
    EXPECT_EQ(Text(folder.Read(store.Path())),
              "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map />\n");
}

TEST(XmlPreferenceStoreTest, AFailedFlushKeepsTheChangesPending) {
    TempDataFolder folder;
    CapturedLog log;
    XmlPreferenceStore store(folder, log);
    store.SetInt("key", 3);
    folder.SetFaultHook([](DiskDataFolder::WriteStep, const std::string&) { return EIO; });
    EXPECT_THROW(store.Flush(), FileError);
    folder.SetFaultHook({});
    store.Flush();
    EXPECT_EQ(XmlPreferenceStore(folder, log).GetInt("key"), 3);
}

TEST(XmlPreferenceStoreTest, ADamagedFileIsReportedAndKeptAside) {
    TempDataFolder folder;
    CapturedLog log;
    const std::string path = folder.PathText() + "preferences.xml";
    const std::string damaged =
        "<map>\n    <int name=\"key\" value=\"3\" />\n    <int name=\"x\" value=\"oops\" />\n";
    folder.Replace(path, B(damaged));
    XmlPreferenceStore store(folder, log);
    EXPECT_TRUE(store.Entries().empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "preferences: " + path +
                                  " is damaged (line 3, column 25: the int value \"oops\" "
                                  "is not a 32-bit integer); kept aside as " +
                                  path + ".damaged-1; starting with no preferences");
    EXPECT_FALSE(folder.Exists(path));
    EXPECT_EQ(Text(folder.Read(path + ".damaged-1")), damaged);

    // The empty store writes a fresh file; a second damaged file takes the next name.
    store.SetInt("key", 1);
    store.Flush();
    folder.Replace(path, B(std::string("\xFF\x00garbage", 9)));
    XmlPreferenceStore again(folder, log);
    EXPECT_EQ(Text(folder.Read(path + ".damaged-2")), std::string("\xFF\x00garbage", 9));
    EXPECT_EQ(Text(folder.Read(path + ".damaged-1")), damaged);
}

// A file over the read limit is refused by its size alone, and a long bad value is quoted only
// in part; either way the file is kept aside whole.
TEST(XmlPreferenceStoreTest, OversizedFilesAndLongBadValuesStayOutOfMemoryAndTheLog) {
    TempDataFolder folder;
    CapturedLog log;
    const std::string path = folder.PathText() + "preferences.xml";
    const std::string huge = "<map><int name=\"k\" value=\"" +
                             std::string(DataFolder::ReadLimit, '9') + "\" /></map>";
    const std::string longValue = "<map><int name=\"k\" value=\"" + std::string(5000, 'x') +
                                  "\" /></map>";
    for (const std::string& text : {huge, longValue}) {
        folder.Replace(path, B(text));
        XmlPreferenceStore store(folder, log);
        EXPECT_TRUE(store.Entries().empty());
        EXPECT_LT(log.Lines().back().size(), 400u) << log.Lines().back().substr(0, 400);
    }
    EXPECT_NE(log.Lines()[0].find("is " + std::to_string(huge.size()) + " bytes"),
              std::string::npos)
        << log.Lines()[0];
    EXPECT_NE(log.Lines()[1].find("\"" + std::string(80, 'x') + "... (5000 bytes)\""),
              std::string::npos)
        << log.Lines()[1];
    EXPECT_EQ(folder.Read(path + ".damaged-2").size(), longValue.size());
}

struct ParseCase {
    const char* text;
    const char* errorOrEmpty; // "" means it parses
};

TEST(PreferenceXmlTest, AcceptsTheFormAndNamesWhatIsWrong) {
    const ParseCase cases[] = {
        {"<map />", ""},
        {"<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n</map>\n", ""},
        {"\n<map><int value='1' name='a'/><float name=\"b\" value=\"-inf\" /></map>", ""},
        {"<map><int name='&#x41;&#66;' value='1'/></map>", ""},
        {"", "line 1, column 1: expected \"<map>\""},
        {"<?xml", "line 1, column 6: the XML declaration is not closed with \"?>\""},
        {"<map>", "line 1, column 6: the file ends before \"</map>\""},
        {"<map>\n  <string name='a'>x</string>",
         "line 2, column 3: expected \"<int\", \"<float\" or \"</map>\""},
        {"<map><int name='a' value='1'/>", "line 1, column 31: the file ends before \"</map>\""},
        {"<map><int name='a'/></map>", "line 1, column 21: the entry has no \"value\" attribute"},
        {"<map><int value='1'/></map>", "line 1, column 22: the entry has no \"name\" attribute"},
        {"<map><int name='a' name='b' value='1'/></map>",
         "line 1, column 24: the attribute appears twice"},
        {"<map><int name='a' value='2147483648'/></map>",
         "line 1, column 26: the int value \"2147483648\" is not a 32-bit integer"},
        {"<map><float name='a' value='1e39'/></map>",
         "line 1, column 28: the float value \"1e39\" is not a number"},
        {"<map><float name='a' value=''/></map>",
         "line 1, column 28: the float value \"\" is not a number"},
        {"<map><int name='a' value='1'/><int name='a' value='2'/></map>",
         "line 1, column 35: the key appears twice"},
        {"<map><int name='a&b' value='1'/></map>",
         "line 1, column 18: unknown character reference"},
        {"<map><int name='a<' value='1'/></map>",
         "line 1, column 18: \"<\" inside an attribute value"},
        {"<map><int name='a", "line 1, column 18: the file ends inside an attribute value"},
        {"<map><int name='&#xD800;' value='1'/></map>",
         "line 1, column 25: character reference to a character that cannot be written"},
        {"<map><int name='&#99999999;' value='1'/></map>",
         "line 1, column 25: character reference beyond U+10FFFF"},
        {"<map><intname='a' value='1'/></map>",
         "line 1, column 10: expected a space, an attribute or \"/>\""},
        {"<map></map> trailing", "line 1, column 13: unexpected text after the end of the map"},
    };
    for (const ParseCase& c : cases) {
        const PreferenceXmlResult result = ParsePreferenceXml(c.text);
        EXPECT_EQ(result.ok, *c.errorOrEmpty == '\0') << c.text;
        EXPECT_EQ(result.error, c.errorOrEmpty) << c.text;
    }
    const PreferenceXmlResult refs =
        ParsePreferenceXml("<map><int name='&#x41;&#66;&#x00;' value='1'/></map>");
    ASSERT_TRUE(refs.ok);
    EXPECT_TRUE(refs.entries.contains(std::string("AB\0", 3)));
}

// Every prefix of a valid file, and every single-byte change of it, parses or fails cleanly.
TEST(PreferenceXmlTest, SurvivesTruncatedAndMutatedInput) {
    const std::string good = WritePreferenceXml({{"a&b", 1}, {"k", 1.5f}, {"z", -7}});
    ASSERT_TRUE(ParsePreferenceXml(good).ok);
    for (std::size_t n = 0; n + 1 < good.size(); ++n) { // the last byte is a line break
        EXPECT_FALSE(ParsePreferenceXml(std::string_view(good).substr(0, n)).ok) << n;
    }
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (const char c : {'\0', '<', '>', '&', '"', '\'', '/', ' ', '\xFF'}) {
            std::string mutated = good;
            mutated[i] = c;
            const PreferenceXmlResult result = ParsePreferenceXml(mutated);
            EXPECT_TRUE(result.ok || !result.error.empty());
        }
    }
}

} // namespace
} // namespace tevik
