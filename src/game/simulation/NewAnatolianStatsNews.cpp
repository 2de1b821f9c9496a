#include "engine/runtime/Runtime.h"
#include "game/components/TextManager.h"
#include "game/simulation/NewAnatolianStats.h"

namespace tevik {

// News on the web: the most tiring source, and the only one whose outcome is a gamble. A
// failed search still counts on the end screen.
void NewAnatolianStats::researchWeb() {
    if (energy < 6) isFailed = true;
    if (isFailed) {
        FailAction("Web News");
        hadInternetNews += 1;
        return;
    }
    energy -= 6;
    researchCount += 1;
    researchResult = Engine().Platform().random.Range(1, 7);
    // Half the searches calm the character down; the other half find bad news.
    if (researchResult <= 3) {
        endorfin += 5;
        dopamin += 5;
        Report("Web News", succeed, {0, 0, 1, 1});
    } else {
        anxiety += 5;
        Report("Web News", "Research Fail", {0, 0, -1, 1});
    }
    researchResult = 0;
    knowledgeResearch += 1;
    melatonin += 1;
    isFailed = false;
    hadInternetNews += 1;
}

// News on television: cheap, but it feeds its own addiction.
void NewAnatolianStats::researchTelevision() {
    if (energy < 2) isFailed = true;
    if (isFailed) {
        FailAction("TV News");
        return;
    }
    energy -= 2;
    if (televisionAddiction) {
        Report("TV News", addiction, {-1, 0, 0, 1});
    } else {
        dopamin += 7;
        Report("TV News", succeed, {-1, 0, 1, 1});
    }
    if (televisionAddiction2)
        anxiety += 1;
    else
        endorfin += 1;
    televisionCount += 5;
    knowledgeTelevision += 1;
    hadTelevisionNews += 1;
    researchCount += 1;
    isFailed = false;
}

// News on social media: cheap, and always a little worrying.
void NewAnatolianStats::researchSocialMedia() {
    if (energy < 2) isFailed = true;
    if (isFailed) {
        FailAction("Social Media News");
        return;
    }
    energy -= 2;
    anxiety += 1;
    socialMediaCount += 1;
    knowledgeSocialMedia += 1;
    hadSocialMediaNews += 1;
    researchCount += 1;
    isFailed = false;
    if (socialMediaAddiction) {
        Report("Social Media News", addiction, {-1, 0, -1, 1});
    } else {
        dopamin += 4;
        Report("Social Media News", succeed, {-1, 0, 1, 1});
    }
    if (socialMediaAddiction2) anxiety += 5;
}

} // namespace tevik
