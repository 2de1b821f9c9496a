/*
 * Holds the two-language wording of the main screen in tables and fills a TextManager from them in
 * two passes. The constructor first copies the built-in defaults into the fields; ReadFields later
 * asks the scene for object references, labels, settings and texts, going through the same text
 * and list tables. A row ties the scene names to the Turkish and English members, so one new row
 * in either of those tables serves both passes, while a title row serves only the defaults.
 * ReadFields also discards what was remembered about the labels already shown, because the fields
 * behind them are being replaced.
 */
#include "engine/scene/FieldReader.h"
#include "engine/scene/Label.h"
#include "game/components/TextManager.h"
#include "game/simulation/NewAnatolianStats.h"

namespace tevik {

// One text pair of the catalogue: the scene names of its two fields (its stem with "Tr" and
// "En", spelt by the compiler, as every build of the main screen reads them all) and its
// construction default. A pair without a default is supplied by the main screen's scene.
struct TextManager::CatalogueText {
    // The names follow the member's spelling: the stem happynessInfo gives "happynessInfoTr" and
    // "happynessInfoEn". Renaming a member therefore also changes the name asked of the scene, so
    // an odd spelling has to stay for as long as the scene uses it.
    const char* trField;
    const char* enField;
    // Pointers to members carry no object, so a single table can serve every TextManager. The
    // object is supplied at the point of use, as in this->*field.pair.tr.
    TextPair pair;
    // Both defaults are given or both are null. AssignDefaults tests tr alone, so a row with a
    // Turkish default and a null English one would assign a null pointer to a std::string, which
    // is undefined behaviour.
    const char* tr;
    const char* en;
};

// One pair of wording lists; a default is a list of exactly that one wording.
struct TextManager::CatalogueList {
    const char* trField;
    const char* enField;
    // These members are lists of wordings instead of single strings, so they cannot share the row
    // type above, and AssignDefaults has to build a list around each default.
    ListPair pair;
    const char* tr;
    const char* en;
};

// clang-format off
#define TEVIK_TEXT(stem, tr, en) {#stem "Tr", #stem "En", {&TextManager::stem##Tr, &TextManager::stem##En}, tr, en}
// The two nulls mark the row as having no default: AssignDefaults passes over it, while
// ReadTextFields still asks the scene for both names. Use this form only for a pair the scene
// supplies, as nothing else here gives it a wording.
#define TEVIK_SCENE_TEXT(stem) TEVIK_TEXT(stem, nullptr, nullptr)
// clang-format on

const std::vector<TextManager::CatalogueText>& TextManager::TextFields() {
    // Built once, on the first call, and kept until the program ends. The constructor of the first
    // TextManager is enough to trigger it. The default wordings are string literals, so the
    // pointers stored in the rows stay valid for just as long.
    static const std::vector<CatalogueText> table{
        // Random Brain Texts
        TEVIK_SCENE_TEXT(lungTextRndm),
        TEVIK_SCENE_TEXT(liverTextRndm),
        TEVIK_SCENE_TEXT(stomachTextRndm),
        TEVIK_SCENE_TEXT(kidneyTextRndm),
        TEVIK_SCENE_TEXT(heartTextRndm),
        TEVIK_SCENE_TEXT(dopaminTextRndm),
        TEVIK_SCENE_TEXT(endorfinTextRndm),
        TEVIK_SCENE_TEXT(serotoninTextRndm),
        // Brain Texts
        TEVIK_SCENE_TEXT(lungHealthText),
        TEVIK_SCENE_TEXT(liverHealthText),
        TEVIK_SCENE_TEXT(stomachHealthText),
        TEVIK_SCENE_TEXT(kidneyHealthText),
        TEVIK_SCENE_TEXT(heartHealthText),
        TEVIK_SCENE_TEXT(dopaminText),
        TEVIK_SCENE_TEXT(serotoninText),
        TEVIK_SCENE_TEXT(endorfinText),
        // State Texts: the info-page lines, which are also how a line is found again to remove it
        TEVIK_TEXT(happynessInfo, "Mutlu", "Happy"),
        TEVIK_TEXT(boredomInfo, "Can Sıkıntısı", "Bored"),
        TEVIK_TEXT(nervousInfo, "Endişe", "Nervous"),
        TEVIK_TEXT(depressionInfo, "Depresyon", "Depression"),
        TEVIK_TEXT(anxietyInfo, "Anksiyete", "Anxiety"),
        TEVIK_TEXT(borderlineInfo, "Borderline", "Borderline"),
        TEVIK_TEXT(sleepinessInfo, "Uykulu", "Sleepy"),
        TEVIK_TEXT(insomniaInfo, "İnsomya", "Insomnia"),
        TEVIK_TEXT(confusedInfo, "Kafası Karışık", "Confused"),
        TEVIK_TEXT(symptomsInfo, "Hastalık Belirtisi Görüldü", "First symptom of infection"),
        // End Game Texts
        TEVIK_TEXT(deathTitle1, "Canım bitti...Yeniden deneyebilirsin belki sen de istersen...",
                   "I'm out of heal... You may want to restart again if you would like to..."),
        TEVIK_TEXT(deathTitle2,
                   "Çok da zor değildi. 45 gün karantinayı atlattık. Bir daha başlamaz mıyız?",
                   "Not too fast huh? 45 days of quarantine... Wanna do it again?"),
        TEVIK_TEXT(deathTitle3,
                   "Bazı organlarımın yetmezliği oyunun bitmesine sebep oldu, bir dahakine dikkat "
                   "et...",
                   "Game ended due to failing of some of my organs. Take care next time..."),
        TEVIK_TEXT(deathTitle4,
                   "Virüsü yendim! Evde kalıp kendime iyi bakmamı sağladığın için teşekkürler.",
                   "I beat the virus! Thanks for helping me stay home and look after myself."),
        TEVIK_TEXT(endGameTitle, "Öldün... Yeniden Başla?", "You died...Restart?"),
        TEVIK_TEXT(endHadMusic, "saat müzik dinledin", "Hours long listened to music"),
        TEVIK_TEXT(endHadPlay, "saat oyun oynadın", "hours long played games"),
        TEVIK_TEXT(endHadRead, "saat kitap okudun", "hours long read boooks"),
        TEVIK_TEXT(endHadSport, "saat spor yaptın", "hours long had exercises"),
        TEVIK_TEXT(endHadSocialMedia, "saat sosyal medyada takıldın",
                   "hours long had social media"),
        TEVIK_TEXT(endHadMovies, "saat film izledin", "hours long watched movies"),
        TEVIK_TEXT(endHadChat, "saat yazıştın", "hours long texted"),
        TEVIK_TEXT(endHadSeries, "saat dizi izledin", "hours long watched series"),
        TEVIK_TEXT(endHadCook, "saat yemek yaptın", "hours long cooked food"),
        TEVIK_TEXT(endHadOrderedFood, "kere yemek sipariş ettin", "times ordered food"),
        TEVIK_TEXT(endHadGoneOut, "kez dışarı çıktın", "times gone out"),
        TEVIK_TEXT(endHadMask, "tane maske ve eldiven kullandın", "pieces of mask and gloves used"),
        TEVIK_TEXT(endHadCigarette, "tane sigara içtin", "times smoked"),
        TEVIK_TEXT(endHadSleep, "saat uyudun", "hours long slept"),
        TEVIK_TEXT(endHadTelevisionNews, "saat televizyondan haber izledin",
                   "hours long watched news on TV"),
        TEVIK_TEXT(endHadSocialMediaNews, "saat sosyal medyadan haberlere baktın",
                   "hours long checked news on social media"),
        TEVIK_TEXT(endHadInternetNews, "saat internetten haberleri araştırdın",
                   "hours long checked news on the internet"),
        // Addiction Texts
        TEVIK_TEXT(quitSmokingInfo, "Sigarayı bıraktım", "I quitted smoking"),
        TEVIK_TEXT(gameInfo, "Oyun bağımlılığı", "Game addiction"),
        TEVIK_TEXT(televisionInfo, "Televizyon bağımlılığı", "Television addiction"),
        TEVIK_TEXT(socialMediaInfo, "Sosyal medya bağımlılığı", "Social media Addiction"),
        TEVIK_TEXT(readingInfo, "Okuma bağımlılığı", "Reading addiction"),
        TEVIK_TEXT(watchingInfo, "İzleme bağımlılığı", "Watching Addiction"),
        TEVIK_TEXT(chatInfo, "Chat bağımlılığı", "Chat Addiction"),
        TEVIK_TEXT(musicInfo, "Müzik bağımlılığı", "Music Addiction"),
    };
    // Some wordings also stand in ListFields, such as "Sigarayı bıraktım" in quitSmokingInfo here
    // and in quitSmokingPopUp there. They fill separate members, so changing one leaves the other
    // as it was.
    return table;
}

const std::vector<TextManager::CatalogueText>& TextManager::TitleFields() {
    // The titles share the row type of TextFields but have a table of their own, because
    // AssignDefaults walks both tables and ReadTextFields walks only the other one. A title moved
    // to TextFields would start to be read from the scene, and a text moved here would stop being
    // read by ReadTextFields.
    static const std::vector<CatalogueText> table{
        TEVIK_TEXT(sleepTitleText, "Uyku", "Sleep"),
        TEVIK_TEXT(webNewsTitleText, "İnternet Araştırması", "Web News"),
        TEVIK_TEXT(webTvTitleText, "Televizyon Haberleri", "Television News"),
        TEVIK_TEXT(webSocialMediaTitleText, "Sosyal Medya Haberleri", "Social Media News"),
        TEVIK_TEXT(killingTimeTitleText, "Vakit Öldürme", "Killing Time"),
        TEVIK_TEXT(watchingMoviesTitleText, "Film İzleme", "Watching Movie"),
        TEVIK_TEXT(watchingSeriesTitleText, "Dizi İzleme", "Watching Series"),
        TEVIK_TEXT(socialMediaTitleText, "Sosyal Medya", "Social Media"),
        TEVIK_TEXT(playingGamesTitleText, "Oyun Oynama", "Playing Games"),
        TEVIK_TEXT(musicTitleText, "Müzik", "Music"),
        TEVIK_TEXT(musicplusTitleText, "Anadolu Rock", "Anatolian Rock"),
        TEVIK_TEXT(chatTitleText, "Chat", "Chat"),
        TEVIK_TEXT(readingBooksTitleText, "Kitap Okuma", "Reading Books"),
        TEVIK_TEXT(sportTitleText, "Egzersiz", "Exercise"),
        TEVIK_TEXT(smokingTitleText, "Sigara İçme", "Smoking"),
        TEVIK_TEXT(orderinFoodTitleText, "Yemek Siparişi", "Ordering Food"),
        TEVIK_TEXT(eatingFoodTitleText, "Yemek Yeme", "Eating Food"),
        TEVIK_TEXT(cookingFoodTitleText, "Yemek Pişirme", "Cooking Food"),
        TEVIK_TEXT(onlineWaterTitleText, "Online Su Siparişi", "Online Water Shopping"),
        TEVIK_TEXT(onlineFoodTitleText, "Online Yemek Siparişi", "Online Food Shopping"),
        TEVIK_TEXT(onlineShoppingTitleText, "Online Alışveriş", "Online Shopping"),
        TEVIK_TEXT(onlineGlovesTitleText, "Online Maske, Eldiven Siparişi",
                   "Ordering Mask and Gloves"),
        TEVIK_TEXT(outFoodShoppingTitleText, "Yemek Alışverişi", "Food Shopping"),
        TEVIK_TEXT(outWaterShoppingTitleText, "Su Alışverişi", "Water Shopping"),
        TEVIK_TEXT(outGlovesShoppingTitleText, "Maske Ve Eldiven Alışverişi",
                   "Mask and Gloves Shopping"),
        TEVIK_TEXT(outMeetingTitleText, "Buluşma", "Meeting"),
    };
    // Every row here needs a default, since ReadFields does not reach this table. A title entered
    // with null defaults would be left untouched by both passes.
    return table;
}

#undef TEVIK_SCENE_TEXT
#undef TEVIK_TEXT

// clang-format off
#define TEVIK_LIST(stem, tr, en) {#stem "Tr", #stem "En", {&TextManager::stem##Tr, &TextManager::stem##En}, tr, en}
// As with single texts, null defaults leave the pair to the scene. The macro expands to plain
// braces, so it is the row type of the table around it that makes the entry a CatalogueList.
#define TEVIK_SCENE_LIST(stem) TEVIK_LIST(stem, nullptr, nullptr)
// clang-format on

const std::vector<TextManager::CatalogueList>& TextManager::ListFields() {
    // Each default is one wording, even where the source splits it over two lines, because a row
    // has room for one literal per language. Further variants of a wording can only come through
    // the scene's lists. A comma inside a wording is harmless to the macro, since the quotes keep
    // it within one argument.
    static const std::vector<CatalogueList> table{
        TEVIK_SCENE_LIST(InfoTexts),
        // Ache Texts
        TEVIK_SCENE_LIST(ribAcheInfoText),
        TEVIK_SCENE_LIST(bellyAcheInfoText),
        // Organ Texts
        TEVIK_SCENE_LIST(heartPopUpText),
        TEVIK_SCENE_LIST(liverPopUpText),
        TEVIK_SCENE_LIST(stomachPopUpText),
        TEVIK_SCENE_LIST(kidneyPopUpText),
        TEVIK_SCENE_LIST(lungPopUpText),
        // State Texts
        TEVIK_SCENE_LIST(knowledgePopUp),
        TEVIK_LIST(thirstPopUp, "Susadım", "I'm Thirsty"),
        TEVIK_LIST(boredomPopUp, "Sıkıldım", "I'm Bored"),
        TEVIK_LIST(anxietyPopUp, "Anksiyetem Azdı", "Having Anxiety Crisis"),
        TEVIK_LIST(tirednessPopUp, "Çok yoruldum, biraz dinlenmem lazım",
                   "I'm worn out, I need some rest"),
        TEVIK_LIST(sleepinessPopUp, "Uyku neydi? Uyku vardı...",
                   "I wish somebody put some sleep in my drink"),
        TEVIK_LIST(symptomsPopUp, "Hastalık Belirtisi Görüldü", "First symptom of infection"),
        TEVIK_LIST(recoveryPopUp, "Hastalığı atlattım, bunu sen olmasan yapamazdım",
                   "I overcame the infection, I couldn't have done it without your help"),
        // Addiction Texts
        TEVIK_LIST(quitSmokingPopUp, "Sigarayı bıraktım", "I quitted smoking"),
        // Action Texts
        TEVIK_LIST(sleepFailPopUp, "Uyuyamadım. Melatoninim eksik veya insomnia oluyorum",
                   "I couldn't sleep. I either lack melatonin or I am having insomnia issues"),
        TEVIK_LIST(sleepInsomniaPopUp, "İyi uyuyamadım", "I couldn't sleep well"),
        TEVIK_LIST(sleepSucceedPopUp, "İyi uyudum", "I slept well"),
        TEVIK_LIST(webNewsFailPopUp, "Araştırma yapacak enerjim kalmamış",
                   "I have no energy left to dig through the news"),
        TEVIK_LIST(webNewsResearchFailPopUp,
                   "Okudukça kafam karıştı, her kaynak başka bir şey söylüyor",
                   "The more I read the more confused I got, every source says something else"),
        TEVIK_LIST(webNewsSucceedPopUp, "Güvenilir kaynaklardan yeni şeyler öğrendim",
                   "I learned something new from reliable sources"),
        TEVIK_LIST(webTvFailPopUp, "Televizyon karşısında oturacak halim bile yok",
                   "I'm too worn out even to sit in front of the TV"),
        TEVIK_LIST(webTvAddictionPopUp, "Kanaldan kanala geçip durdum, ekranın başından kalkamadım",
                   "I kept zapping between channels and couldn't get away from the screen"),
        TEVIK_LIST(webTvSucceedPopUp, "Haberleri izledim, neler olup bittiğini öğrendim",
                   "I watched the news and caught up on what is going on"),
        TEVIK_LIST(webSocialMediaFailPopUp, "Ekrana bakacak gücüm kalmadı",
                   "I don't have the strength to stare at a screen"),
        TEVIK_LIST(webSocialMediaAddictionPopUp,
                   "Saatlerce kaydırdım, doğru mu yanlış mı bilmediğim bir sürü şey okudum",
                   "I scrolled for hours through posts I can't tell true from false"),
        TEVIK_LIST(webSocialMediaSucceedPopUp, "Sosyal medyada işe yarar birkaç haber buldum",
                   "I found a few useful pieces of news on social media"),
        TEVIK_LIST(killingTimeFailPopUp, "Vakit öldürecek enerjim bile yok",
                   "I don't even have the energy to kill time"),
        TEVIK_LIST(killingTimeSucceedPopUp, "Tavanı seyredip vakit geçirdim",
                   "I stared at the ceiling and let the time pass"),
        TEVIK_LIST(watchingMoviesFailPopUp, "Film izleyecek halim yok, gözlerim kapanıyor",
                   "I'm too tired for a movie, my eyes keep closing"),
        TEVIK_LIST(watchingMoviesAddictionPopUp, "Bir film daha açtım ama hiç keyif almadım",
                   "I put on yet another movie but didn't enjoy it at all"),
        TEVIK_LIST(watchingMoviesSucceedPopUp, "Güzel bir film izledim, keyfim yerine geldi",
                   "I watched a good movie and it lifted my mood"),
        TEVIK_LIST(watchingSeriesFailPopUp, "Dizi izleyecek enerjim kalmadı",
                   "I have no energy left for my series"),
        TEVIK_LIST(watchingSeriesAddictionPopUp, "Bölümleri art arda izledim, artık tadı kalmadı",
                   "Episode after episode, it doesn't feel good anymore"),
        TEVIK_LIST(watchingSeriesSucceedPopUp, "Dizimin yeni bölümünü izledim, çok merak ediyordum",
                   "I watched a new episode of my series, I couldn't wait to see it"),
        TEVIK_LIST(socialMediaFailPopUp, "Telefonu elime alacak gücüm bile yok",
                   "I can't even pick up my phone"),
        TEVIK_LIST(socialMediaAddictionPopUp,
                   "Bitmeyen akışta kayboldum, kendimi kötü hissediyorum",
                   "I got lost in the endless feed and now I feel bad"),
        TEVIK_LIST(socialMediaSucceedPopUp, "Arkadaşlarımın paylaşımlarına baktım, biraz oyalandım",
                   "I looked at my friends' posts and had a nice little break"),
        TEVIK_LIST(playingGamesFailPopUp, "Oyun oynayacak enerjim kalmadı",
                   "I'm too tired to play games"),
        TEVIK_LIST(playingGamesAddictionPopUp, "Bir el daha derken saatler geçti, hiç eğlenmedim",
                   "Just one more round, and hours went by without any fun"),
        TEVIK_LIST(playingGamesSucceedPopUp, "Oyun oynarken çok eğlendim",
                   "I had a lot of fun playing games"),
        TEVIK_LIST(musicAddictionPopUp, "Müzik olmadan bir an bile duramıyorum",
                   "I can't bear a moment without music anymore"),
        TEVIK_LIST(musicSucceedPopUp, "Sevdiğim şarkıları dinleyip rahatladım",
                   "I listened to my favourite songs and relaxed"),
        TEVIK_LIST(musicplusSucceedPopUp, "Anadolu rock dinledim, ruhum dinlendi",
                   "I listened to Anatolian rock and it soothed my soul"),
        TEVIK_LIST(chatAddictionPopUp, "Telefonu elimden bırakamıyorum, durmadan yazışıyorum",
                   "I can't put the phone down, I keep texting all the time"),
        TEVIK_LIST(chatSucceedPopUp, "Arkadaşlarımla yazıştım, onları özlemişim",
                   "I texted with my friends, I had missed them"),
        TEVIK_LIST(readingBooksFailPopUp, "Okumaya çalıştım ama satırlar birbirine karıştı",
                   "I tried to read but the lines kept blurring together"),
        TEVIK_LIST(readingBooksAddictionPopUp,
                   "Kitabı bitirir bitirmez yenisine başladım, duramıyorum",
                   "I started a new book the moment I finished the last one, I can't stop"),
        TEVIK_LIST(readingBooksSucceedPopUp, "Güzel bir kitap okudum, hem öğrendim hem dinlendim",
                   "I read a good book, I learned a lot and rested too"),
        TEVIK_LIST(sportFailPopUp, "Spor yapacak halim yok, çok yorgun ve uykuluyum",
                   "I'm far too tired and sleepy to work out"),
        TEVIK_LIST(sportSucceedPopUp, "Evde spor yaptım, kendimi zinde hissediyorum",
                   "I worked out at home and I feel fit"),
        TEVIK_LIST(smokingFailPopUp, "Sigara içecek gücüm bile kalmadı",
                   "I don't even have the strength to smoke"),
        TEVIK_LIST(smokingSucceedPopUp, "Bir sigara yaktım, biraz rahatladım",
                   "I lit a cigarette and calmed down a bit"),
        TEVIK_LIST(orderinFoodFailPopUp, "Yemek sipariş edecek enerjim bile yok",
                   "I'm too tired even to order food"),
        TEVIK_LIST(orderinFoodSucceedPopUp, "Yemek sipariş ettim, kapıma kadar geldi",
                   "I ordered food and it came right to my door"),
        TEVIK_LIST(eatingFoodFailPopUp, "Evde pişmiş yemek kalmamış",
                   "There is no cooked food left at home"),
        TEVIK_LIST(eatingFoodSucceedPopUp, "Karnımı güzelce doyurdum",
                   "I had a good meal and I'm full"),
        TEVIK_LIST(cookingFoodFailPopUp, "Yemek yapamadım, ya malzemem ya enerjim yetmedi",
                   "I couldn't cook, I'm short of either ingredients or energy"),
        TEVIK_LIST(cookingFoodSucceedPopUp, "Kendi yemeğimi pişirdim, mis gibi kokuyor",
                   "I cooked my own meal and it smells wonderful"),
        TEVIK_LIST(onlineWaterFailPopUp, "Su siparişi veremedim",
                   "I couldn't place the water order"),
        TEVIK_LIST(onlineWaterFulfillPopUp, "Param ancak biraz suya yetti",
                   "My money only covered a little water"),
        TEVIK_LIST(onlineWaterSucceedPopUp, "Su siparişim geldi, stoğum doldu",
                   "My water order arrived and the stock is full"),
        TEVIK_LIST(onlineFoodFailPopUp, "Yiyecek siparişi veremedim",
                   "I couldn't place the grocery order"),
        TEVIK_LIST(onlineFoodFulfillPopUp, "Param ancak biraz yiyeceğe yetti",
                   "My money only covered a few groceries"),
        TEVIK_LIST(onlineFoodSucceedPopUp, "Yiyecek siparişim geldi, dolap doldu",
                   "My groceries arrived and the cupboard is full"),
        TEVIK_LIST(onlineShoppingFailPopUp, "Alışveriş yapamadım, ya param ya enerjim yetmedi",
                   "I couldn't shop, I'm short of either money or energy"),
        TEVIK_LIST(onlineShoppingSucceedPopUp, "Online alışveriş yapıp kendimi şımarttım",
                   "I did some online shopping and treated myself"),
        TEVIK_LIST(onlineGlovesFailPopUp, "Maske ve eldiven sipariş edemedim",
                   "I couldn't order masks and gloves"),
        TEVIK_LIST(onlineGlovesSucceedPopUp, "Maske ve eldivenlerim geldi",
                   "My masks and gloves have arrived"),
        TEVIK_LIST(outFoodShoppingFailPopUp, "Markete gittim ama eli boş döndüm",
                   "I went to the market but came back empty-handed"),
        TEVIK_LIST(outFoodShoppingFulfillPopUp, "Param yettiği kadar yiyecek alabildim",
                   "I bought as much food as my money allowed"),
        TEVIK_LIST(outFoodShoppingSucceedPopUp, "Marketten yiyecek aldım, stoğum tamam",
                   "I bought groceries at the market and I'm stocked up"),
        TEVIK_LIST(outWaterShoppingFailPopUp, "Su almaya çıktım ama eli boş döndüm",
                   "I went out for water but came back without any"),
        TEVIK_LIST(outWaterShoppingFulfillPopUp, "Param yettiği kadar su alabildim",
                   "I bought as much water as my money allowed"),
        TEVIK_LIST(outWaterShoppingSucceedPopUp, "Dışarıdan su aldım, stoğum tamam",
                   "I bought water outside and I'm stocked up"),
        TEVIK_LIST(outGlovesShoppingWMaskPopUp, "Maskemi ve eldivenlerimi takıp dışarı çıktım",
                   "I went out wearing my mask and gloves"),
        TEVIK_LIST(outGlovesShoppingWoutMaskPopUp,
                   "Maskesiz ve eldivensiz dışarı çıktım, umarım bir şey kapmamışımdır",
                   "I went out without a mask and gloves, I hope I didn't catch anything"),
        TEVIK_LIST(outMeetingPopUp, "Arkadaşlarım karantina yüzünden buluşmaya gelmedi",
                   "My friends didn't come to meet me because of the quarantine"),
    };
    // Returned by reference, so walking the table copies no rows. It is const because all managers
    // share it: a change to one manager's wording belongs in that object's own lists and never in
    // the table.
    return table;
}

#undef TEVIK_SCENE_LIST
#undef TEVIK_LIST

// The members already exist when the body runs, so the defaults replace any initial values they
// have. As construction always comes before ReadFields, a default can never overwrite something
// read from the scene.
TextManager::TextManager() {
    AssignDefaults();
}

// Replaces only the fields whose row has a default. Calling it again after ReadFields would undo
// the scene's wording for those rows, while the rows without a default would keep theirs.
void TextManager::AssignDefaults() {
    // Texts and titles have the same row type, so one lambda handles both tables. It captures this
    // because the rows know which member to fill but not in which object.
    auto assignTexts = [this](const std::vector<CatalogueText>& table) {
        for (const auto& field : table) {
            // Tested before any assignment, as a std::string cannot be assigned from a null
            // pointer. For lungTextRndm the row is skipped and both members stay as they are; for
            // gameInfo, gameInfoTr becomes "Oyun bağımlılığı" and gameInfoEn becomes "Game
            // addiction".
            if (!field.tr) continue;
            // Member access binds tighter than ->*, so this reads the pointer out of the row first
            // and then applies it to this object, without parentheses.
            this->*field.pair.tr = field.tr;
            this->*field.pair.en = field.en;
        }
    };
    assignTexts(TextFields());
    assignTexts(TitleFields());
    for (const auto& field : ListFields()) {
        if (!field.tr) continue;
        this->*field.pair.tr = Texts{field.tr};
        this->*field.pair.en = Texts{field.en};
    }
}

// May run on a manager that has already shown its panel, so the remembered state is dropped along
// with the fields it describes. The three readers fill separate members, and none of them uses a
// value that another has read.
void TextManager::ReadFields(FieldReader& fields) {
    // WriteBrain returns early when depth and language match brainShown. If the panel had been
    // written at the health depth in Turkish and this were left out, the next Brain70InfoTexts in
    // Turkish would return at once and leave newly read labels and texts unused.
    brainShown.reset();
    ReadScreenFields(fields);
    ReadLabelFields(fields);
    ReadTextFields(fields);
}

// The names are written out by hand here, unlike those in the text tables, so a renamed member
// does not change what is asked of the scene. Keep each string exactly as the scene spells it,
// including the mixed capitals of "pop_UpDefault" and "DefaultMaskSprite".
void TextManager::ReadScreenFields(FieldReader& fields) {
    fields.Ref("endGameScreen", endGameScreen);
    // The slots are only asked for at this point and may not be looked into yet. Whatever is
    // derived from them has to wait, which is why the flag below is set instead of collecting the
    // labels here.
    fields.Refs("infoSlots", infoSlots);
    // The references are filled in once every object exists, before anything reads the page.
    slotLabelsStale = true;
    fields.Ref<NewAnatolianStats>("anatolianStats", anatolianStats);
    fields.Read("defaultFont", defaultFont);

    fields.Read("DefaultMaskSprite", DefaultMaskSprite);
    fields.Read("EnergySprite", EnergySprite);
    fields.Read("MentalHealthSprite", MentalHealthSprite);
    fields.Read("BiologicalHealthSprite", BiologicalHealthSprite);
    fields.Read("KnowledgeSprite", KnowledgeSprite);
    fields.Read("UpRisingSprite", UpRisingSprite);

    fields.Read("pop_UpDefault", pop_UpDefault);
    fields.Ref("parentCanvas", parentCanvas);
    fields.Read("popupLimit", popupLimit);
}

// Covers the labels of the brain panel and those of the end-game counts. A label left null is
// acceptable for the brain panel, where WriteBrain tests each holder before writing to it.
void TextManager::ReadLabelFields(FieldReader& fields) {
    // The table holds addresses of this object's own members, so it is built anew on each call and
    // cannot be a shared static like the text tables: a static one would keep pointing at the
    // first manager that used it.
    const std::pair<const char*, Label**> labels[] = {
        {"lungTextHolder", &lungTextHolder},
        {"liverTextHolder", &liverTextHolder},
        {"stomachTextHolder", &stomachTextHolder},
        {"kidneyTextHolder", &kidneyTextHolder},
        {"heartTextHolder", &heartTextHolder},
        {"dopaminTextHolder", &dopaminTextHolder},
        {"endorfinTextHolder", &endorfinTextHolder},
        {"serotoninTextHolder", &serotoninTextHolder},
        {"hadMusicText", &hadMusicText},
        {"hadPlayText", &hadPlayText},
        {"hadReadText", &hadReadText},
        {"hadSportText", &hadSportText},
        {"hadSocialMediaText", &hadSocialMediaText},
        {"hadMoviesText", &hadMoviesText},
        {"hadChatText", &hadChatText},
        {"hadSeriesText", &hadSeriesText},
        {"hadCookText", &hadCookText},
        {"hadOrderFoodText", &hadOrderFoodText},
        {"hadGoneOutText", &hadGoneOutText},
        {"hadMasknGlovesText", &hadMasknGlovesText},
        {"hadCigaretteText", &hadCigaretteText},
        {"hadSleepText", &hadSleepText},
        {"hadTelevisionNews", &hadTelevisionNews},
        {"hadSocialMediaNews", &hadSocialMediaNews},
        {"hadInternetNews", &hadInternetNews},
    };
    // Dereferencing hands over the member itself and not the array's copy of its address. That
    // matters because the references are filled in after this method has returned, when the array
    // no longer exists but the members do.
    for (const auto& [name, label] : labels)
        fields.Ref<Label>(name, *label);
}

void TextManager::ReadTextFields(FieldReader& fields) {
    // These strings have one wording for both languages, so there is no "Tr" and "En" pair to form
    // and they do not fit a CatalogueText row. BrainTable gets round this by naming the same
    // member twice. They have no default in this table or in AssignDefaults.
    const std::pair<const char*, std::string*> fullTexts[] = {
        {"lung100text", &lung100text},           {"liver100text", &liver100text},
        {"stomach100text", &stomach100text},     {"kidney100text", &kidney100text},
        {"heart100text", &heart100text},         {"dopamin100text", &dopamin100text},
        {"serotonin100text", &serotonin100text}, {"endorfin100text", &endorfin100text},
    };
    for (const auto& [name, text] : fullTexts)
        fields.Read(name, *text);

    // Goes through every row, with or without a default. For happynessInfo, which has one, the
    // scene is asked for "happynessInfoTr" and "happynessInfoEn" just as it is for the lung texts,
    // which have none.
    for (const auto& field : TextFields()) {
        fields.Read(field.trField, this->*field.pair.tr);
        fields.Read(field.enField, this->*field.pair.en);
    }
    // The two languages of a list are read separately and nothing here compares their lengths.
    // Code that picks a wording by index should take the range from the list it reads, since an
    // index that fits the Turkish list may lie outside the English one.
    for (const auto& field : ListFields()) {
        fields.Read(field.trField, this->*field.pair.tr);
        fields.Read(field.enField, this->*field.pair.en);
    }
}

} // namespace tevik
