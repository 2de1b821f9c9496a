/*
 * Supplies the tutorial's wordings in Turkish and English. Each method passes Pick a fixed pair
 * and returns the chosen text as a string of its own, so nothing is stored here and a page has to
 * ask again to get another language. The Text methods give the bodies, the TopicText methods the
 * matching titles.
 */
#include "game/components/TextManager.h"

namespace tevik {

// The tutorial's pages, each a body and a title, and the caption of the mask page's button.

std::string TextManager::WelcomingText() const {
    // Turkish goes first and English second in every pair here, the same order as the Tr and En
    // members elsewhere in the class.
    return Pick("Başlamadan önce etrafa bir bakınalım.",
                "Let's start with checking the environment");
}

std::string TextManager::EnergyBarText() const {
    return Pick("Bu enerji barı, kalan enerjinizi gösterir.",
                "It's the energy bar, shows you the amount of energy you have");
}

std::string TextManager::HungerBarText() const {
    // "Next" ties this wording to its place after another bar's page; moving the page means
    // rewording it in both languages.
    return Pick("Sıradaki açlık barı, ne kadar doluysa o kadar açsınız.",
                "Next, the hunger bar. The more it's filled the more hungry you are. It's that "
                "simple.");
}

std::string TextManager::SleepinessBarText() const {
    // Adjacent literals are joined with nothing between them, so each piece but the last ends in
    // its own space. The Turkish opens with "lastly", which expects this to be the last of the
    // bars.
    return Pick(
        "Son olarak uyku barı, anlık melotonin seviyenizi gösterir. Ne kadar çoksa o kadar "
        "uykunuz var demektir.",
        "The sleep bar, shows you the amount of melotonin you have. The more it is the more "
        "sleepy you are.");
}

std::string TextManager::InfoButtonText() const {
    return Pick("Bilgi butonu aracılığıyla yiyecek ve su stoklarınızdan kalan paranıza kadar bilgi "
                "alabilirsiniz. Ayrıca Tevik'in şikayetlerine de buradan ulaşabilirsiniz.",
                "Info button shows you the amount of food and water stocks, your current money and "
                "statements of Tevik.");
}

std::string TextManager::ToDoButtonText() const {
    // Tells the player what happens with an empty list, drinking water and killing time, so it has
    // to follow any change to that behaviour.
    return Pick(
        "Tevik'in yapılacaklar listesi. Tevik, hayatta kalmak için bu listeyi takip ederken, "
        "onu başıboş bırakırsanız kendi kendine sadece su içip vakit öldürecek.",
        "To do List. Tevik will follow this list in order to survive. If you leave him alone "
        "with an empty list he will only drink water and kill time.");
}

std::string TextManager::MaskButtonText() const {
    return Pick(
        "Dışarı çıkarken maske takmak istediğinizde bu butonu kullanabilirsiniz. Aksi halde "
        "işiniz zor.",
        "To wear a mask while leaving home, you can use this button. Else, it's not a "
        "guaranteed good time you will have.");
}

std::string TextManager::CurrEventText() const {
    // The two wordings are not word for word: the Turkish also mentions the finishing time.
    return Pick("Tevik'in şu an yaptığı işi ve biteceği saati gösteren aktivite barı.",
                "Current Event bar which shows the activity Tevik is currently doing.");
}

std::string TextManager::DifficultyText() const {
    return Pick("Başlamadan önce, Zorluk Seviyesi seçelim!",
                "Let's choose Difficulty Level before we start!");
}

// The one caption among these texts, so it has no title to go with it.
std::string TextManager::GotItText() const {
    return Pick("Anladım!", "Got It!");
}

std::string TextManager::WelcomingTopicText() const {
    return Pick("Hoşgeldin!", "Welcome!");
}

std::string TextManager::EnergyTopicText() const {
    return Pick("Enerji Barı", "Energy Bar");
}

std::string TextManager::HungerTopicText() const {
    return Pick("Açlık Barı", "Hunger Bar");
}

std::string TextManager::SleepinessTopicText() const {
    return Pick("Uykusuzluk Barı", "Sleepiness Bar");
}

std::string TextManager::InfoTopicText() const {
    return Pick("Bilgi Butonu", "Info Button");
}

std::string TextManager::ToDoTopicText() const {
    return Pick("Yapılacaklar Listesi", "To Do List");
}

std::string TextManager::MaskTopicText() const {
    return Pick("Maske Butonu", "Mask Button");
}

std::string TextManager::CurrEventTopicText() const {
    return Pick("Şu An Yapılan Eylem", "Current Action");
}

std::string TextManager::DifficultyTopicText() const {
    return Pick("Zorluk", "Difficulty");
}

} // namespace tevik
