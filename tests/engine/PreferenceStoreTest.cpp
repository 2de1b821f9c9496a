/*
 * Exercises the preference file from two sides. The store tests write through XmlPreferenceStore
 * into a temporary folder, then open another store or read the raw bytes to see what reached the
 * disk. The parser tests call ParsePreferenceXml directly and pin the exact message and position
 * of each error. Changes stay in memory until Flush, and a damaged file is moved aside with one
 * log line while the store starts empty.
 */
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
    // Values that a careless text form would lose: negative zero, the smallest subnormal, the
    // largest float and infinity. 16777217 has no float of its own, so the literal is already
    // 16777216.
    const float awkward[] = {0.1f,
                             -0.0f,
                             1e-45f,
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::infinity(),
                             3.4028e38f,
                             16777217.0f};
    {
        // This store is gone before the next one opens, so the values read below must have come
        // from the file.
        XmlPreferenceStore store(folder, log);
        store.SetInt("Started", 1);
        // Written as a subtraction because 2147483648 does not fit an int, so its negation would
        // not be an int literal.
        store.SetInt("money", -2147483647 - 1);
        for (std::size_t i = 0; i < std::size(awkward); ++i)
            store.SetFloat("f" + std::to_string(i), awkward[i]);
        store.SetFloat("nan", std::nanf(""));
        store.SetInt("a&b<c>d\"e'f", 5);
        // An XML reader turns a plain tab or line break in an attribute into a space, so these
        // have to be written as character references to come back unchanged.
        store.SetInt("tab\there\nline", 6);
        store.Flush();
    }
    XmlPreferenceStore store(folder, log);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(store.GetInt("Started"), 1);
    EXPECT_EQ(store.GetInt("money"), -2147483647 - 1);
    for (std::size_t i = 0; i < std::size(awkward); ++i) {
        // Compared by bits, since -0.0f == 0.0f would hide a lost sign. NaN does not equal itself
        // and is checked on its own below.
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
    // Entries are written in key order, not in the order they were set: "k" comes before "key".
    // The exact bytes matter here, down to the indent and the space before "/>".
    EXPECT_EQ(
        Text(folder.Read(store.Path())),
        "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
        "    <float name=\"k\" value=\"1.5\" />\n    <int name=\"key\" value=\"3\" />\n</map>\n");

    // Writing the same values again is no change: a damaged-on-disk marker survives Flush.
    folder.Replace(store.Path(), B("marker"));
    store.SetInt("key", 3);
    // Deleting a missing key does not count as a change either.
    store.DeleteKey("missing");
    store.Flush();
    EXPECT_EQ(Text(folder.Read(store.Path())), "marker");

    // Emptying the store is a change, so the marker is overwritten, and an empty map is written as
    // a single tag.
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
    // Returns an error at whichever step asks first, so nothing of the new file is put in place.
    folder.SetFaultHook([](DiskDataFolder::WriteStep, const std::string&) { return EIO; });
    EXPECT_THROW(store.Flush(), FileError);
    folder.SetFaultHook({});
    // No value is set between the two flushes. Flush skips unchanged stores, so this one writes
    // only if the failed attempt left the changes marked as pending.
    store.Flush();
    EXPECT_EQ(XmlPreferenceStore(folder, log).GetInt("key"), 3);
}

// A store that began on a damaged file and is reloaded from a sound one (a restored backup)
// no longer reports the old damage, so the next opening of the game does not recover again.
TEST(XmlPreferenceStoreTest, AReloadFromASoundFileClearsTheLoadProblem) {
    TempDataFolder folder;
    CapturedLog log;
    const std::string path = folder.PathText() + "preferences.xml";
    folder.Replace(path, B("<map><int name=\"x\" value=\"oops\" /></map>"));
    XmlPreferenceStore store(folder, log);
    EXPECT_FALSE(store.LoadProblem().empty());
    // The damaged file was moved aside when the store opened, so this puts a new file at the free
    // path. The store does not notice it until Reload.
    folder.Replace(path, B("<map><int name=\"x\" value=\"4\" /></map>"));
    store.Reload();
    EXPECT_EQ(store.LoadProblem(), "");
    EXPECT_EQ(store.GetInt("x"), 4);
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
                                  " is damaged (line 3, column 5: the int value \"oops\" "
                                  "is not a 32-bit integer); kept aside as " +
                                  path + ".damaged-1; starting with no preferences");
    // The file is moved and not copied, so its bytes survive while the path is free for a fresh
    // file.
    EXPECT_FALSE(folder.Exists(path));
    EXPECT_EQ(Text(folder.Read(path + ".damaged-1")), damaged);

    // The empty store writes a fresh file; a second damaged file takes the next name.
    store.SetInt("key", 1);
    store.Flush();
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    folder.Replace(path, B(std::string("\xFF\x00garbage", 9)));
    XmlPreferenceStore again(folder, log);
    EXPECT_EQ(Text(folder.Read(path + ".damaged-2")), std::string("\xFF\x00garbage", 9));
    EXPECT_EQ(Text(folder.Read(path + ".damaged-1")), damaged);
}

// Strings are not the game's, but another writer's entries survive the game's writes.
TEST(XmlPreferenceStoreTest, KeepsStringEntriesItDoesNotUse) {
    TempDataFolder folder;
    CapturedLog log;
    const std::string path = folder.PathText() + "preferences.xml";
    folder.Replace(path, B("<map><string name='player'><![CDATA[Tevik & co]]></string>"
                           "<string name='old'>1</string></map>"));
    XmlPreferenceStore store(folder, log);
    // A string entry is kept for writing back but is hidden from the game: HasKey denies it.
    EXPECT_FALSE(store.HasKey("player"));
    store.SetInt("money", 3);
    store.SetInt("old", 2); // the game's value replaces the string
    store.Flush();
    // The untouched string comes back with the same text in another form: the CDATA section is now
    // plain text with its ampersand escaped.
    EXPECT_EQ(Text(folder.Read(path)),
              "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
              "    <int name=\"money\" value=\"3\" />\n"
              "    <int name=\"old\" value=\"2\" />\n"
              "    <string name=\"player\">Tevik &amp; co</string>\n</map>\n");
    store.DeleteKey("player");
    store.DeleteAll();
    store.Flush();
    EXPECT_EQ(Text(folder.Read(path)),
              "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map />\n");
}

// A file over the read limit is refused by its size alone, and a long bad value is quoted only
// in part; either way the file is kept aside whole.
TEST(XmlPreferenceStoreTest, OversizedFilesAndLongBadValuesStayOutOfMemoryAndTheLog) {
    TempDataFolder folder;
    CapturedLog log;
    const std::string path = folder.PathText() + "preferences.xml";
    // The value alone is as long as the limit, so the tags around it push the file over.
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
    // The quoted part stops after 80 bytes and is followed by the full length of the value.
    EXPECT_NE(log.Lines()[1].find("\"" + std::string(80, 'x') + "... (5000 bytes)\""),
              std::string::npos)
        << log.Lines()[1];
    // The second file is the one read back, because the first is itself over the limit and Read
    // would refuse it.
    EXPECT_EQ(folder.Read(path + ".damaged-2").size(), longValue.size());
}

// One input and the exact error it must give, position included.
struct ParseCase {
    const char* text;
    const char* errorOrEmpty; // "" means it parses
};

TEST(PreferenceXmlTest, AcceptsTheFormAndNamesWhatIsWrong) {
    // Columns count from 1. A fault in an entry is reported where its tag starts, which is column
    // 6 after "<map>", while the XML library's own errors point at the offending place, such as
    // column 20 for a second name attribute. A repeated string key is reported at its closing tag,
    // once its text is complete: column 19 in that row. 1e39 is refused because it is beyond the
    // largest float.
    const ParseCase cases[] = {
        {"<map />", ""},
        {"<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n</map>\n", ""},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><map/>", ""},
        {"\n<map><int value='1' name='a'/><float name=\"b\" value=\"-inf\" /></map>", ""},
        {"<!-- before --><map><!-- inside --><int name='a' value='1'/></map><!-- after -->", ""},
        {"<map><string name='s'></string><string name='t'> spaced </string></map>", ""},
        {"", "line 1, column 1: no element found"},
        {"<?xml", "line 1, column 1: unclosed token"},
        {"<map>", "line 1, column 6: no element found"},
        {"<other/>", "line 1, column 1: expected \"<map>\", found \"other\""},
        {"<map x='1'/>", "line 1, column 1: \"<map>\" takes no attributes"},
        {"<map>\n  <boolean name='a' value='true'/></map>",
         "line 2, column 3: expected \"<int>\", \"<float>\" or \"<string>\", found \"boolean\""},
        {"<map><int name='a'/></map>", "line 1, column 6: the entry has no \"value\" attribute"},
        {"<map><int value='1'/></map>", "line 1, column 6: the entry has no \"name\" attribute"},
        {"<map><int name='a' value='1' extra='2'/></map>",
         "line 1, column 6: unknown attribute \"extra\""},
        {"<map><string name='a' value='1'/></map>",
         "line 1, column 6: unknown attribute \"value\""},
        {"<map><int name='a' name='b' value='1'/></map>", "line 1, column 20: duplicate attribute"},
        {"<map><int name='a' value='2147483648'/></map>",
         "line 1, column 6: the int value \"2147483648\" is not a 32-bit integer"},
        {"<map><float name='a' value='1e39'/></map>",
         "line 1, column 6: the float value \"1e39\" is not a number"},
        {"<map><float name='a' value=''/></map>",
         "line 1, column 6: the float value \"\" is not a number"},
        {"<map><int name='a' value='1'/>\n<string name='a'>x</string></map>",
         "line 2, column 19: the key \"a\" appears twice"},
        {"<map><int name='&nope;' value='1'/></map>", "line 1, column 6: undefined entity"},
        {"<map><int name='a<' value='1'/></map>",
         "line 1, column 18: not well-formed (invalid token)"},
        {"<map><int name='&#0;' value='1'/></map>",
         "line 1, column 17: reference to invalid character number"},
        {"<map> x <int name='a' value='1'/></map>",
         "line 1, column 6: text where none belongs: \" x \""},
        {"<map><int name='a' value='1'>2</int></map>",
         "line 1, column 30: text where none belongs: \"2\""},
        {"<map><string name='s'>a<b/></string></map>",
         "line 1, column 24: an element inside an entry"},
        {"<!DOCTYPE map [<!ENTITY a 'b'>]><map/>",
         "line 1, column 15: a document type declaration is not allowed"},
        {"<map></map> trailing", "line 1, column 13: junk after document element"},
    };
    for (const ParseCase& c : cases) {
        const PreferenceXmlResult result = ParsePreferenceXml(c.text);
        // A case with an empty error must parse, and its result must then carry no message.
        EXPECT_EQ(result.ok, *c.errorOrEmpty == '\0') << c.text;
        EXPECT_EQ(result.error, c.errorOrEmpty) << c.text;
    }
}

// What the XML library decodes arrives in the entries as the text it stands for.
TEST(PreferenceXmlTest, DecodesReferencesCdataAndAByteOrderMark) {
    // "]]>" would end a CDATA section, so the note builds it from two: the first holds "]]" and
    // the second ">". The file also begins with the three bytes of a UTF-8 byte order mark, which
    // must not count as text before the map.
    const PreferenceXmlResult result = ParsePreferenceXml(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<map>\n"
        "    <int name='&#x41;&#66;&amp;&lt;&gt;&quot;&apos;' value='1'/>\n"
        "    <string name='note'><![CDATA[<b> & ]]>&#233;&amp;<![CDATA[]]]]><![CDATA[>]]></string>\n"
        "    <int name='n' value='&#52;2'/>\n"
        "</map>\n");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.entries.at("AB&<>\"'"), PreferenceXmlValue(1));
    // Adjacent CDATA, references and plain text join into one value. Character 233 arrives as its
    // two UTF-8 bytes.
    EXPECT_EQ(result.entries.at("note"), PreferenceXmlValue(std::string("<b> & \xC3\xA9&]]>")));
    // "&#52;" is the digit 4, so the number is parsed from the decoded text "42".
    EXPECT_EQ(result.entries.at("n"), PreferenceXmlValue(42));
    // The string is written back so that it reads the same.
    const PreferenceXmlResult again = ParsePreferenceXml(WritePreferenceXml(result.entries));
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_EQ(again.entries, result.entries);
}

// A damaged file can hold anything in a value; the message shows its first 80 bytes only,
// never cutting a character in two.
TEST(PreferenceXmlTest, QuotesAtMostTheStartOfALongValue) {
    // The single leading byte shifts the two-byte characters so that a cut at 80 bytes would fall
    // inside one.
    std::string value = "1";
    for (int i = 0; i < 100; ++i)
        value += "\xC3\xA9"; // é, two bytes
    const PreferenceXmlResult result =
        ParsePreferenceXml("<map><int name='a' value='" + value + "'/></map>");
    ASSERT_FALSE(result.ok);
    // The message keeps 79 bytes, the "1" and 39 whole characters, because the fortieth would end
    // at byte 81. The size given is that of the whole value: 1 + 2 * 100 = 201.
    EXPECT_EQ(result.error, "line 1, column 6: the int value \"1" + value.substr(1, 78) +
                                "... (201 bytes)\" is not a 32-bit integer");
}

// Every prefix of a valid file, and every single-byte change of it, parses or fails cleanly.
TEST(PreferenceXmlTest, SurvivesTruncatedAndMutatedInput) {
    // Covers the three value types, an escaped key and a negative number, so that the cuts and
    // changes below reach each written form.
    const std::string good = WritePreferenceXml(PreferenceEntries{{"a&b", 1}, {"k", 1.5f}, {"s", "x"}, {"z", -7}});
    ASSERT_TRUE(ParsePreferenceXml(good).ok);
    // Dropping just that line break still leaves a whole document, so the loop ends one prefix
    // earlier.
    for (std::size_t n = 0; n + 1 < good.size(); ++n) { // the last byte is a line break
        EXPECT_FALSE(ParsePreferenceXml(std::string_view(good).substr(0, n)).ok) << n;
    }
    for (std::size_t i = 0; i < good.size(); ++i) {
        // The characters that carry meaning in XML, plus a zero byte and 0xFF, which cannot occur
        // in UTF-8.
        for (const char c : {'\0', '<', '>', '&', '"', '\'', '/', ' ', '\xFF'}) {
            std::string mutated = good;
            mutated[i] = c;
            const PreferenceXmlResult result = ParsePreferenceXml(mutated);
            // Some changes are harmless, such as a space in place of a letter in a key, so either
            // outcome is allowed. A failure must still say what went wrong.
            EXPECT_TRUE(result.ok || !result.error.empty());
        }
    }
}

} // namespace
} // namespace tevik
