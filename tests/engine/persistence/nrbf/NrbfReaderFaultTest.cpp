// Streams no writer produces: each must be refused with an NrbfError that says what is wrong
// and points at the byte where the reader found it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/persistence/nrbf/NrbfError.h"
#include "engine/persistence/nrbf/NrbfReader.h"
#include "engine/persistence/nrbf/StreamBuilder.h"

using namespace tevik;
using RT = NrbfRecordType;

namespace {

// One broken stream together with the refusal it must cause. The builder function writes the bytes
// and records the expected offset in the same chain of calls, so the offset follows by itself when
// bytes before it change.
struct FaultCase {
    const char* name;
    // Builds the stream and notes the offset the fault should be reported at.
    std::function<void(StreamBuilder&, std::size_t&)> build;
    // Only a part of the error text, so the rest of the wording may change without breaking the
    // case.
    const char* message;
    friend void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }
};

// A platform class "C" with one member "m" whose type code and extra byte are given.
StreamBuilder& OneMemberClass(StreamBuilder& s, std::uint8_t typeCode) {
    // Writes the header too, and stops right after the type code. The case must add what that code
    // calls for: code 0 is followed by a primitive type code and then the value, while code 2 is
    // followed directly by the member's record.
    return s.Header().Record(RT::SystemClassWithMembersAndTypes).Int32(1).Text("C").Int32(1).Text("m").Byte(typeCode);
}

StreamBuilder& ObjectArray(StreamBuilder& s, std::int32_t length) {
    // Unlike the helper above, this leaves the header to the caller, so that a case can set its
    // mark between the header and the array record. The array is object 1, the default root, and
    // its elements are for the caller to add.
    return s.Record(RT::ArraySingleObject).Int32(1).Int32(length);
}

// The mark shows which byte is blamed. A bad record type is reported at the record's first byte, a
// bad field at that field, and missing data where it should have begun. A header takes 17 bytes,
// one for its type and four Int32 fields, so UnknownRecordType expects offset 17. Some faults are
// certain only once the whole stream is read, as an id may be defined later: DanglingReference
// then points back to the array holding the reference, and MissingRoot to offset 1, the root id
// inside the header, set by hand because Header() writes it in one go.
const FaultCase faultCases[] = {
    {"NoHeader", [](StreamBuilder& s, std::size_t&) { s.End(); }, "does not start with a serialization header"},
    {"VersionTwo",
     [](StreamBuilder& s, std::size_t& at) { s.Record(RT::SerializedStreamHeader).Int32(1).Int32(-1).Mark(at).Int32(2).Int32(0).End(); },
     "format version 2.0 is not 1.0"},
    {"UnknownRecordType", [](StreamBuilder& s, std::size_t& at) { s.Header().Mark(at).Byte(0x63); }, "record type 99 is unknown"},
    {"GapInRecordTypes", [](StreamBuilder& s, std::size_t& at) { s.Header().Mark(at).Byte(19); }, "record type 19 is unknown"},
    {"ClassWithoutMemberTypes",
     [](StreamBuilder& s, std::size_t& at) { s.Header().Mark(at).Record(RT::ClassWithMembers).Int32(1); },
     "without member types is not supported"},
    {"RemotingCall", [](StreamBuilder& s, std::size_t& at) { s.Header().Mark(at).Record(RT::MethodCall); },
     "remoting call records"},
    {"NoMessageEnd", [](StreamBuilder& s, std::size_t& at) { s.Header().String(1, "hi").Mark(at); },
     "needs 1 bytes but 0 are left"},
    {"DataAfterMessageEnd", [](StreamBuilder& s, std::size_t& at) { s.Header().String(1, "hi").End().Mark(at).Byte(0); },
     "data follows the message end"},
    {"MessageEndInsideRecord", [](StreamBuilder& s, std::size_t& at) { ObjectArray(s.Header(), 1).Mark(at).End(); },
     "inside an unfinished record"},
    {"HugeStringLength",
     [](StreamBuilder& s, std::size_t& at) {
         // Each prefix byte carries seven bits of the length, lowest first. Four times 0xFF gives
         // 28 bits and 0x07 three more, in total 2147483647. The prefix is therefore well formed,
         // and the fault lies behind it at offset 27, where the text should start.
         s.Header().Record(RT::BinaryObjectString).Int32(1).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0x07).Mark(at);
     },
     "a string needs 2147483647 bytes"},
    {"LengthPrefixTooLong",
     [](StreamBuilder& s, std::size_t& at) {
         // The fifth byte still has its top bit set, which announces a sixth, but a 32-bit length
         // never needs more than five. Here the prefix itself is at fault, so the mark stands
         // before it, at offset 22.
         s.Header().Record(RT::BinaryObjectString).Int32(1).Mark(at).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF);
     },
     "string length prefix is malformed"},
    {"HugeMemberCount",
     [](StreamBuilder& s, std::size_t& at) {
         // The expected size is two bytes for each of the 2147483647 members, 4294967294, more
         // than a signed 32-bit integer holds. HugePrimitiveArray goes further with eight bytes
         // per element, 17179869176. Both sizes must be computed in 64 bits, or they would wrap
         // around and could pass the check against the bytes left.
         s.Header().Record(RT::SystemClassWithMembersAndTypes).Int32(1).Text("C").Int32(0x7FFFFFFF).Mark(at).End();
     },
     "member list needs 4294967294 bytes"},
    {"NegativeMemberCount",
     [](StreamBuilder& s, std::size_t& at) { s.Header().Record(RT::SystemClassWithMembersAndTypes).Int32(1).Text("C").Mark(at).Int32(-1); },
     "member count -1 is negative"},
    {"HugePrimitiveArray",
     [](StreamBuilder& s, std::size_t& at) { s.Header().Record(RT::ArraySinglePrimitive).Int32(1).Int32(0x7FFFFFFF).Byte(9).Mark(at).End(); },
     "primitive array needs 17179869176 bytes"},
    {"HugeObjectArray",
     [](StreamBuilder& s, std::size_t& at) { ObjectArray(s.Header().Mark(at), 0x7FFFFFFF).End(); },
     "over the value limit"},
    {"NegativeArrayLength", [](StreamBuilder& s, std::size_t& at) { s.Header().Record(RT::ArraySingleObject).Int32(1).Mark(at).Int32(-1); },
     "array length -1 is negative"},
    {"TwoDimensionalArray",
     [](StreamBuilder& s, std::size_t& at) { s.Header().Record(RT::BinaryArray).Int32(1).Mark(at).Byte(2).Int32(2).Int32(1).Int32(1); },
     "array of shape 2 and rank 2 is not supported"},
    {"NullRunPastArrayEnd",
     [](StreamBuilder& s, std::size_t& at) { ObjectArray(s.Header(), 2).Mark(at).Record(RT::ObjectNullMultiple256).Byte(3).End(); },
     "null run of 3 does not fit the 2 elements left"},
    {"EmptyNullRun",
     [](StreamBuilder& s, std::size_t& at) { ObjectArray(s.Header(), 2).Mark(at).Record(RT::ObjectNullMultiple).Int32(0).End(); },
     "null run of 0 does not fit"},
    {"NullRunInClassMember",
     [](StreamBuilder& s, std::size_t& at) { OneMemberClass(s, 2).Mark(at).Record(RT::ObjectNullMultiple256).Byte(2).End(); },
     "null run in a class member"},
    {"DuplicateObjectId", [](StreamBuilder& s, std::size_t& at) { ObjectArray(s.Header(), 1).Mark(at).String(1, "x").End(); },
     "object id 1 is used twice"},
    {"ObjectIdZero", [](StreamBuilder& s, std::size_t& at) { s.Header(0).Mark(at).String(0, "x").End(); },
     "object id 0 is not valid"},
    {"DuplicateLibraryId",
     [](StreamBuilder& s, std::size_t& at) {
         // The mark stands before the second library record, since the first use of id 2 is valid.
         // The string that follows supplies root object 1, so the repeated id is the only thing
         // wrong with the stream.
         s.Header().Record(RT::BinaryLibrary).Int32(2).Text("A").Mark(at).Record(RT::BinaryLibrary).Int32(2).Text("B").String(1, "x").End();
     },
     "library id 2 is used twice"},
    {"DanglingReference",
     [](StreamBuilder& s, std::size_t& at) { ObjectArray(s.Header().Mark(at), 1).Record(RT::MemberReference).Int32(99).End(); },
     "reference to object 99 which is not in the stream"},
    {"MissingRoot", [](StreamBuilder& s, std::size_t& at) { at = 1; s.Header(5).String(1, "x").End(); },
     "root object 5 is not in the stream"},
    {"MissingLibrary",
     [](StreamBuilder& s, std::size_t& at) { s.Header().Mark(at).Record(RT::ClassWithMembersAndTypes).Int32(1).Text("C").Int32(0).Int32(7).End(); },
     "library 7 is not in the stream"},
    {"UnknownClassMetadata", [](StreamBuilder& s, std::size_t& at) { s.Header().Mark(at).Record(RT::ClassWithId).Int32(1).Int32(9); },
     "unknown class metadata 9"},
    {"InvalidUtf8", [](StreamBuilder& s, std::size_t& at) { s.Header().Record(RT::BinaryObjectString).Int32(1).Byte(2).Mark(at).Raw("\xC3\x28").End(); },
     "string is not valid UTF-8"},
    {"OverlongUtf8", [](StreamBuilder& s, std::size_t& at) { s.Header().Record(RT::BinaryObjectString).Int32(1).Byte(2).Mark(at).Raw("\xC0\x80").End(); },
     "string is not valid UTF-8"},
    {"Utf8Surrogate",
     [](StreamBuilder& s, std::size_t& at) { s.Header().Record(RT::BinaryObjectString).Int32(1).Byte(4).Raw("a").Mark(at).Raw("\xED\xA0\x80").End(); },
     "string is not valid UTF-8"},
    {"Utf8PastUnicode",
     [](StreamBuilder& s, std::size_t& at) { s.Header().Record(RT::BinaryObjectString).Int32(1).Byte(4).Mark(at).Raw("\xF4\x90\x80\x80").End(); },
     "string is not valid UTF-8"},
    {"Utf8CutShort",
     [](StreamBuilder& s, std::size_t& at) { s.Header().Record(RT::BinaryObjectString).Int32(1).Byte(2).Raw("a").Mark(at).Raw("\xE2").End(); },
     "string is not valid UTF-8"},
    {"BooleanTwo", [](StreamBuilder& s, std::size_t& at) { OneMemberClass(s, 0).Byte(1).Mark(at).Byte(2).End(); },
     "Boolean byte 2 is neither 0 nor 1"},
    {"UnknownPrimitiveCode", [](StreamBuilder& s, std::size_t& at) { OneMemberClass(s, 0).Mark(at).Byte(4); },
     "primitive type code 4 is unknown"},
    {"UnknownMemberTypeCode",
     [](StreamBuilder& s, std::size_t& at) { s.Header().Record(RT::SystemClassWithMembersAndTypes).Int32(1).Text("C").Int32(1).Text("m").Mark(at).Byte(8); },
     "member type code 8 is unknown"},
};

class NrbfReaderFaultTest : public testing::TestWithParam<FaultCase> {};

// A case passes only if both the text and the offset match, so a stream refused for some other
// reason than the intended one does not count.
TEST_P(NrbfReaderFaultTest, IsRefusedWithWhatAndWhere) {
    StreamBuilder stream;
    // Remains 0 for a case that sets no mark: NoHeader is at fault from its very first byte.
    std::size_t offset = 0;
    GetParam().build(stream, offset);
    try {
        // Only the reader runs, without building a graph, so even dangling references and missing
        // libraries have to be found by Read itself.
        NrbfReader::Read(stream.Bytes());
        // FAIL records the failure and returns from the test; it throws nothing the handler below
        // could mistake for a refusal.
        FAIL() << "the stream was accepted";
    } catch (const NrbfError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
        // In malformed text the offset is that of the first bad sequence, not of the string.
        // Utf8Surrogate expects 24: 17 bytes of header, one of record type, four of id, one of
        // length and the valid "a". An error that carries no offset fails this comparison as well.
        EXPECT_EQ(error.Offset(), offset) << error.what();
    }
}

// The case name becomes part of the test name, so a new case needs a unique one without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Faults, NrbfReaderFaultTest, testing::ValuesIn(faultCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
