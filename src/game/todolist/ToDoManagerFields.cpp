/*
 * Fills the to-do controller from its layout record through one FieldReader. ReadFields is the
 * entry point: it takes the shared list first, and hands plain object references and picture names
 * to two local helpers that walk tables of field names and member addresses. The controller's
 * other methods then use these members directly.
 */
#include "engine/scene/Animator.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "game/actions/ActionFields.h"
#include "game/components/TextManager.h"
#include "game/screens/ActionDisplayers.h"
#include "game/screens/ActionNames.h"
#include "game/screens/BarList.h"
#include "game/simulation/NewAnatolianStats.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {

namespace {

// Every layout setting of the controller that is an object reference, by field name.
void ReadObjectRefs(FieldReader& fields, ToDoManager& m) {
    const std::pair<const char*, GameObject**> objects[] = {
        {"InfoPageTr", &m.InfoPageTr},
        {"InfoPageEn", &m.InfoPageEn},
        {"sleep8Hours", &m.sleep8Hours},
        {"sleep4Hours", &m.sleep4Hours},
        {"mask", &m.mask},
        {"guitar", &m.guitar},
        {"guitarHead", &m.guitarHead},
        {"RightHandTransform", &m.RightHandTransform},
        {"smokingQuestionParent", &m.smokingQuestionParent},
    };
    for (const auto& [field, target] : objects)
        fields.Ref(field, *target);
}

// Every picture name of the controller, by field name.
void ReadPictures(FieldReader& fields, ToDoManager& m) {
    const std::pair<const char*, std::string*> pictures[] = {
        {"ExtraInfoPageTr", &m.ExtraInfoPageTr},     {"ExtraInfoPageEn", &m.ExtraInfoPageEn},
        {"maskPositive", &m.maskPositive},           {"maskNegative", &m.maskNegative},
        {"defaultBackGround", &m.defaultBackGround}, {"outBackGround", &m.outBackGround},
        {"kitchenBackGround", &m.kitchenBackGround}, {"hospitalBackGround", &m.hospitalBackGround},
    };
    for (const auto& [field, target] : pictures)
        fields.Read(field, *target);
}

} // namespace

void ToDoManager::ReadFields(FieldReader& fields) {
    fields.Asset("doList", doList);
    // Load and Restart assign doList->actions with no null test, so an absent list is reported
    // here.
    if (!doList) fields.Fail("doList", "the controller needs the shared list");
    fields.Ref("anatolianStats", anatolianStats);
    fields.Ref("textManager", textManager);
    fields.Ref("barList", barList);
    fields.Ref("names", names);
    fields.Refs("actionDisplayers", actionDisplayers);

    // AppendTimed adds this to the previous finish time: with 30, two records appended to an empty
    // list at 10:00 finish at 10:30 and 11:00.
    fields.Read("actionMinutes", actionMinutes);
    // Every finish time is a multiple of this length; zero would divide the idle fill by zero.
    if (actionMinutes < 1) fields.Fail("actionMinutes", "expected a length of at least one minute");
    // CheckAddictionActions only appends, so entries given here stay in the draw.
    ReadActionList(fields, "AddictedActions", AddictedActions);

    fields.Ref("ExtraInfoPageHeader", ExtraInfoPageHeader);
    fields.Ref("title", title);
    fields.Read("toDoTr", toDoTr);
    fields.Read("toDoEn", toDoEn);
    fields.Ref("maskCount", maskCount);
    fields.Ref("maskrnot", maskrnot);
    fields.Ref("BG", BG);
    ReadObjectRefs(fields, *this);
    ReadPictures(fields, *this);

    if (fields.Has("Items")) {
        // Sized first: each record's references bind to its element once the screen exists.
        Items.resize(fields.Raw("Items").is_array() ? fields.Raw("Items").size() : 0);
        // Counts the records, as the callback gets no index: three fill Items[0] to Items[2].
        // Resizing Items later would invalidate currentItemSource_, which points into it.
        std::size_t next = 0;
        fields.Records("Items", [&](FieldReader& record) { Items[next++].ReadFields(record); });
    }

    fields.Ref("animator", animator);
    // Zero or less makes the first Update draw an animation.
    fields.Read("randomAnimCooldown", randomAnimCooldown);
    fields.Read("minAnimCooldown", minAnimCooldown);
    fields.Read("maxAnimCooldown", maxAnimCooldown);

    fields.Read("TutStarter", TutStarter);
    fields.Read("DifficultyQuestion", DifficultyQuestion);
    // Day1(true) shows its own list before hiding the other two, so an object in two lists would
    // end up hidden.
    fields.Refs("day1Events", day1Events);
    fields.Refs("day2Events", day2Events);
    fields.Refs("day3Events", day3Events);

    fields.Read("AdActive", AdActive);
    // With 5, an interstitial at 12:00 holds back the next until an addition after 12:05.
    fields.Read("adAppearMinutes", adAppearMinutes);
}

} // namespace tevik
