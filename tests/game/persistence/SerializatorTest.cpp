/*
 * Checks that Serializator writes files Serializer can read, and which failures it reports.
 * Decoding failures give one line on the chosen output and are thrown on, while file errors are
 * thrown without a line. The fixture points that output at a string stream, so each test can
 * compare the exact text.
 */
#include "game/legacy/Serializator.h"

#include "engine/persistence/nrbf/NrbfTypeError.h"
#include "engine/services/TempDataFolder.h"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace tevik {
namespace {

// The backslash is part of the file's name and is appended to the folder's path as it stands.
constexpr std::string_view fileName = "\\lasteventtime";

// Collects the utility's failure lines for one test and puts standard output back afterwards.
class SerializatorTest : public testing::Test {
protected:
    SerializatorTest() { Serializator::SetOutput(output); }
    // The output setting is shared by the whole process, and the stream it points to dies with
    // this fixture, so it has to be reset before the members are destroyed.
    ~SerializatorTest() override { Serializator::SetOutput(std::cout); }

    std::string Path() const { return folder.PathText() + std::string(fileName); }

    TempDataFolder folder;
    std::ostringstream output;
};

TEST_F(SerializatorTest, WritesFilesSerializerReadsAndStaysSilent) {
    const DateTime time(638'000'000'000'000'000, DateTimeKind::Local);
    Serializator::Serialize(folder, fileName, time);
    // Written by one class and read by the other, so this holds only while both use the same
    // format and path.
    EXPECT_EQ(Serializer::Load<DateTime>(folder, fileName).Ticks(), time.Ticks());
    EXPECT_EQ(Serializator::Deserialize<DateTime>(folder, fileName).Kind(), DateTimeKind::Local);
    EXPECT_EQ(output.str(), "");
}

// A decoding failure is reported with its reason and then passed on unchanged.
TEST_F(SerializatorTest, ADecodingFailureIsReportedAndPassedOn) {
    folder.Replace(Path(), Bytes{0x00, 0x01, 0x02});
    std::string reason;
    try {
        Serializator::Deserialize<DateTime>(folder, fileName);
        // Without this, a decode that wrongly succeeded would skip the catch and leave the reason
        // empty.
        FAIL() << "decoded three bytes";
    } catch (const NrbfError& error) {
        reason = error.what();
    }
    EXPECT_EQ(output.str(), "Failed to deserialize. Reason: " + reason + "\n");
}

TEST_F(SerializatorTest, AWrongRootIsReportedAsADecodingFailure) {
    // The bytes decode properly, but the root is a list and not a DateTime. It is still reported
    // with the same opening words as broken bytes.
    Serializator::Serialize(folder, fileName, ActionList{});
    EXPECT_THROW(Serializator::Deserialize<DateTime>(folder, fileName), NrbfTypeError);
    EXPECT_TRUE(output.str().starts_with("Failed to deserialize. Reason: "));
}

// A missing file is not the encoder's failure: it passes through without a line.
TEST_F(SerializatorTest, AMissingFilePassesThroughSilently) {
    EXPECT_THROW(Serializator::Deserialize<std::shared_ptr<ActionList>>(folder, fileName),
                 FileError);
    EXPECT_EQ(output.str(), "");
}

TEST_F(SerializatorTest, AWriteFailurePassesThroughSilently) {
    // Every write step fails as if the disk were full, so the first one already ends the save.
    folder.SetFaultHook([](DiskDataFolder::WriteStep, const std::string&) { return ENOSPC; });
    EXPECT_THROW(Serializator::Serialize(folder, fileName, DateTime()), FileError);
    EXPECT_EQ(output.str(), "");
}

} // namespace
} // namespace tevik
