/*
 * Writes a complete save to a temporary folder, damages it and checks how the damage is reported.
 * The first suite takes each file's bytes in memory, cuts them short or flips single bits, and
 * lets nothing but NrbfError come out of the decoder. The second damages files in the folder
 * itself and compares what SaveCheck reports with the files a load would stop at.
 */
#include "engine/persistence/nrbf/NrbfError.h"
#include "engine/services/TempDataFolder.h"
#include "game/persistence/SaveCheck.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/Serializer.h"

#include <gtest/gtest.h>

namespace tevik {
namespace {

constexpr std::int64_t someTicks = 638'100'000'000'000'000;

// The finish texts run from "12:30" to "12:32", the display names are null and the middle record
// alone has its flag set, so the file holds both texts and nulls.
ActionList ThreeRecords() {
    ActionList list;
    for (int i = 0; i < 3; ++i) {
        list.push_back(std::make_shared<ActionHolder>(
            ActionHolder{Actions::kt3Music, "12:3" + std::to_string(i), std::nullopt,
                         DateTime(someTicks + i, DateTimeKind::Local), i == 1}));
    }
    return list;
}

// All six files of a sound save.
void WriteSoundSave(DataFolder& folder) {
    for (const SaveFile& file : SaveFiles) {
        if (file.kind == SaveFile::Kind::List) {
            Serializer::Save(folder, file.name, ThreeRecords());
        } else {
            Serializer::Save(folder, file.name, DateTime(someTicks, DateTimeKind::Local));
        }
    }
}

// Decodes a file's bytes as its kind, as a load does after reading them. Only the codec's
// own error may come out of a damaged file.
void DecodeAs(const SaveFile& file, const Bytes& bytes) {
    // The decoded value is dropped, since callers care just whether decoding throws.
    if (file.kind == SaveFile::Kind::List) {
        Serializer::DecodeList(bytes);
    } else {
        Serializer::DecodeDateTime(bytes);
    }
}

class DamagedSaveFileTest : public testing::TestWithParam<SaveFile> {
protected:
    DamagedSaveFileTest() {
        WriteSoundSave(folder);
        // Read once into memory. The tests damage copies of these bytes and leave the file alone.
        sound = folder.Read(Serializer::PathOf(folder, GetParam().name));
    }

    TempDataFolder folder;
    Bytes sound;
};

TEST_P(DamagedSaveFileTest, EveryTruncationIsADecodingError) {
    // Runs from the empty file to one byte short of the whole, so the intact file is not among the
    // cuts.
    for (std::size_t length = 0; length < sound.size(); ++length) {
        const Bytes cut(sound.begin(), sound.begin() + static_cast<long>(length));
        EXPECT_THROW(DecodeAs(GetParam(), cut), NrbfError) << "cut at " << length;
    }
}

// A flipped bit may land in a text or a time and still decode; otherwise it must be the
// codec's error, never a crash or another kind of failure.
TEST_P(DamagedSaveFileTest, EveryBitFlipDecodesOrIsADecodingError) {
    int refused = 0;
    for (std::size_t bit = 0; bit < sound.size() * 8; ++bit) {
        Bytes damaged = sound;
        // Bit 13, for example, is in byte 1 under the mask 1 << 5, which is 0x20.
        damaged[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        try {
            DecodeAs(GetParam(), damaged);
        } catch (const NrbfError&) {
            ++refused;
        }
    }
    // Without this the test would also pass with a decoder that accepted everything.
    EXPECT_GT(refused, 0);
}

// The first character of the file name is dropped, because gtest takes just letters, digits and
// underscores in a test name.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveFileTest, testing::ValuesIn(SaveFiles),
                         [](const auto& info) { return std::string(info.param.name.substr(1)); });

struct CheckCase {
    const char* name;
    std::function<void(DataFolder&)> damage;
    // The expected problems in the order they are reported; empty for a sound folder.
    std::vector<std::string_view> files;
    // Applies to each problem of the case: false when the file is gone, true when it is there but
    // unreadable as its kind. The sound case has no problems, so its value is not compared.
    bool present;
};

const CheckCase checkCases[] = {
    {"Sound", [](DataFolder&) {}, {}, false},
    {"ListMissing",
     [](DataFolder& folder) { Serializer::DeleteSave(folder, SaveFile::ToDoList); },
     {SaveFile::ToDoList},
     false},
    {"CooldownEmpty",
     [](DataFolder& folder) {
         // The file stays in place with no bytes, so it counts as present, unlike a deleted one.
         folder.Replace(Serializer::PathOf(folder, SaveFile::InfoCooldown), {});
     },
     {SaveFile::InfoCooldown},
     true},
    {"TimesSwapped",
     [](DataFolder& folder) {
         // Both files are well formed but hold each other's kind of content, so a check for
         // existence or valid encoding alone would miss them.
         Serializer::Save(folder, SaveFile::LastEventTime, ThreeRecords());
         Serializer::Save(folder, SaveFile::ToDoList, DateTime(someTicks));
     },
     {SaveFile::ToDoList, SaveFile::LastEventTime},
     true},
};

class SaveCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(SaveCheckTest, NamesEveryFileALoadWouldStopAt) {
    TempDataFolder folder;
    WriteSoundSave(folder);
    GetParam().damage(folder);
    const std::vector<SaveFileProblem> problems = SaveCheck::Problems(folder);
    std::vector<std::string_view> files;
    for (const SaveFileProblem& problem : problems) {
        files.push_back(problem.file);
        EXPECT_EQ(problem.present, GetParam().present) << problem.file;
        EXPECT_FALSE(problem.reason.empty());
    }
    // Comparing whole vectors checks order and count too, so an extra or repeated problem fails.
    EXPECT_EQ(files, GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(Folders, SaveCheckTest, testing::ValuesIn(checkCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tevik
