/*
 * Reads a label's fields, turning the alignment word into a TextAlign and refusing words it does
 * not know.
 */
#include "engine/scene/Label.h"

#include "engine/scene/FieldReader.h"

namespace tevik {

void Label::ReadFields(FieldReader& fields) {
    fields.Read("text", text);
    fields.Read("color", color);
    fields.Read("font", font);
    fields.Read("size", size);
    fields.Read("bestFit", bestFit);
    fields.Read("minSize", minSize);
    const std::string_view alignment = fields.Text("align");
    if (alignment == "left") align = TextAlign::Left;
    else if (alignment == "right") align = TextAlign::Right;
    else if (alignment == "center" || alignment.empty()) align = TextAlign::Center;
    else fields.Fail("align", "expected \"left\", \"center\" or \"right\"");
}

} // namespace tevik
