/*
 * Builds the fixed byte runs of a list file by sending layout descriptions through short-lived
 * NrbfWriters. The layout helpers describe the list, holder and enum classes, and the constructor
 * stores their serialized records. What varies between files is left off the end (`_size` and
 * `_version`), cut out (the array length) or held as a zero id that ClassRecord replaces.
 */
#include "game/persistence/ActionListForm.h"

#include "game/persistence/ActionListCodec.h"

namespace tevik {
namespace {

using Type = NrbfMemberType;

Type ClassType(std::string_view name) {
    return {NrbfBinaryType::Class, NrbfPrimitiveType::None, std::string(name), ActionListForm::LibraryId};
}

Type PrimitiveType(NrbfPrimitiveType primitive) { return {NrbfBinaryType::Primitive, primitive, {}, 0}; }

// The game's classes belong to the library, unless it has no name: BinaryFormatter then states
// them as the platform's own, though their member types still name the (empty) library.
std::optional<std::int32_t> GameLibrary(std::string_view library) {
    if (library.empty()) return std::nullopt;
    return ActionListForm::LibraryId;
}

// The list is a platform type, so it states no library id; the game's library appears in its type
// name and in the type of `_items`.
NrbfClassLayout ListLayout(std::string_view library) {
    const Type int32 = PrimitiveType(NrbfPrimitiveType::Int32);
    return {ActionListCodec::ListTypeName(library),
            {"_items", "_size", "_version"},
            {ClassType("ActionHolder[]"), int32, int32},
            std::nullopt};
}

NrbfClassLayout HolderLayout(std::string_view library) {
    const Type text{NrbfBinaryType::String, NrbfPrimitiveType::None, {}, 0};
    // Member order here fixes the order of the values in WriteHolder and ReadHolder, so all three
    // must change together.
    return {"ActionHolder",
            {"actualAction", "finishTimeString", "actionDisplayName", "finishTime", "AddictionAction"},
            {ClassType("Actions"), text, text, PrimitiveType(NrbfPrimitiveType::DateTime),
             PrimitiveType(NrbfPrimitiveType::Boolean)},
            GameLibrary(library)};
}

NrbfClassLayout KindLayout(std::string_view library) {
    return {"Actions", {"value__"}, {PrimitiveType(NrbfPrimitiveType::Int32)}, GameLibrary(library)};
}

std::vector<std::uint8_t> ClassBytes(const NrbfClassLayout& layout) {
    NrbfWriter out;
    out.ClassWithMembersAndTypes(0, layout);
    return out.Take();
}

std::vector<std::uint8_t> OpeningBytes(std::string_view library) {
    NrbfWriter out;
    out.Header(ActionListForm::ListId);
    out.Library(ActionListForm::LibraryId, library);
    out.ClassWithMembersAndTypes(ActionListForm::ListId, ListLayout(library));
    // The value of `_items`, the first member; the `_size` and `_version` numbers must follow
    // directly.
    out.Reference(ActionListForm::ArrayId);
    return out.Take();
}

// A BinaryArray record states its length after its type byte, id, shape byte and rank.
constexpr std::size_t arrayLengthAt = 10;

std::vector<std::uint8_t> ArrayBytes() {
    NrbfWriter out;
    out.Array(ActionListForm::ArrayId, 0, ClassType("ActionHolder"));
    return out.Take();
}

} // namespace

ActionListForm::ActionListForm(std::string_view library)
    : opening_(OpeningBytes(library)), holderClass_(ClassBytes(HolderLayout(library))),
      kindClass_(ClassBytes(KindLayout(library))) {
    const std::vector<std::uint8_t> array = ArrayBytes();
    arrayHead_.assign(array.begin(), array.begin() + arrayLengthAt);
    // The four length bytes at 10 to 13 are dropped, so this part starts at byte 14.
    arrayType_.assign(array.begin() + arrayLengthAt + 4, array.end());
}

const ActionListForm& ActionListForm::Default() {
    // Lives until the program exits, so the reference each direct reader keeps stays valid.
    static const ActionListForm form(ActionListCodec::DefaultLibrary);
    return form;
}

} // namespace tevik
