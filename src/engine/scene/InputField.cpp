/*
 * Edits a UTF-8 text under a limit counted in characters and copies it to a label after each edit.
 * SetText clears the text and goes through Append, so both obey the same limit. Awake looks for a
 * label on its own object only if no reference was bound by then.
 */
#include "engine/scene/InputField.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Label.h"

namespace tevik {

namespace {

// True for the bytes that continue a UTF-8 sequence rather than start a character.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The number of characters in UTF-8 text.
std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (char byte : utf8) count += ContinuesCharacter(byte) ? 0 : 1;
    return count;
}

} // namespace

void InputField::ReadFields(FieldReader& fields) {
    fields.Read("text", text);
    fields.Read("characterLimit", characterLimit);
    fields.Ref("textComponent", textComponent);
}

void InputField::Awake() {
    if (!textComponent) textComponent = Owner().GetComponent<Label>();
    Show();
}

void InputField::OnDestroy() { Engine().EndTextEntry(this); }

void InputField::SetText(std::string_view value) {
    text.clear();
    Append(value);
}

void InputField::Append(std::string_view typed) {
    for (std::size_t start = 0; start < typed.size();) {
        // A character's bytes are added together or not at all. With limit 3 and text "ab", typing
        // "éx" adds both bytes of "é" and then stops before "x".
        std::size_t end = start + 1;
        while (end < typed.size() && ContinuesCharacter(typed[end])) ++end;
        if (characterLimit > 0 && CharacterCount(text) >= static_cast<std::size_t>(characterLimit))
            break;
        text.append(typed.substr(start, end - start));
        start = end;
    }
    Show();
}

void InputField::EraseLast() {
    while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
    // The character's first byte is now last; nothing is left if the text was empty.
    if (!text.empty()) text.pop_back();
    Show();
}

void InputField::Show() {
    if (textComponent) textComponent->text = text;
}

} // namespace tevik
