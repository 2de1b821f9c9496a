#include "engine/runtime/Runtime.h"
#include "game/components/TextManager.h"
#include "game/simulation/NewAnatolianStats.h"

#include <algorithm>
#include <array>

namespace tevik {

using S = NewAnatolianStats;

// A good bought in whole days: its stock, the size and price of one day, the target in days,
// the fields that describe the last order, and its two action keys.
struct NewAnatolianStats::StockGood {
    int S::*stock;
    int dayAmount;
    int dayPrice;
    int S::*targetDays;
    float S::*leftDays;
    int S::*refillDay;
    int S::*bought;
    int S::*toBuy;
    int S::*payableDay;
    const char* onlineKey;
    const char* outKey;
    // The energy mark of a failed trip: only the food trip shows the energy it cost.
    int outFailEnergy;
};

namespace {

// One day of water is 48 steps of 11; one day of food is two meals of 60.
constexpr int kWaterDay = 528;
constexpr int kFoodDay = 120;
// Gloves and a mask cost the same online and in the shop.
constexpr int kMaskPrice = 100;
// A trip outside costs this much energy, whatever it brings back.
constexpr int kTripEnergy = 30;
// A trip without a mask adds a draw below this to the exposure.
constexpr int kUnmaskedExposureLimit = 700;
// The infection draws lie below these; the online mask order's is ten times rarer.
constexpr int kInfectionDrawLimit = 1000000;
constexpr int kMaskOrderDrawLimit = 10000000;

} // namespace

// Water and food, the two goods bought in days.
std::span<const NewAnatolianStats::StockGood> NewAnatolianStats::Goods() {
    static constexpr std::array<StockGood, 2> goods{{
        {&S::waterStok, kWaterDay, 5, &S::waterStokMaxDay, &S::leftWaterStokDay,
         &S::waterStokRefillDay, &S::waterStokBought, &S::waterToBuy, &S::waterStokPayableDay,
         "Online Water", "Out Water Shopping", 0},
        {&S::foodStok, kFoodDay, 30, &S::foodStokMaxDay, &S::leftFoodStokDay, &S::foodStokRefillDay,
         &S::foodStokBought, &S::foodToBuy, &S::foodStokPayableDay, "Online Food",
         "Out Food Shopping", -1},
    }};
    return goods;
}

void NewAnatolianStats::onlineWaterShopping() {
    OrderOnline(Goods()[0]);
}
void NewAnatolianStats::onlineFoodShopping() {
    OrderOnline(Goods()[1]);
}
void NewAnatolianStats::outWaterShopping() {
    ShopOutside(Goods()[0]);
}
void NewAnatolianStats::outFoodShopping() {
    ShopOutside(Goods()[1]);
}

// The order that fills the stock up to its target in whole days. A stock already above its
// target orders nothing: an order never sells stock back for money.
void NewAnatolianStats::SizeOrder(const StockGood& good) {
    const int daysLeft = this->*good.stock / good.dayAmount;
    this->*good.leftDays = static_cast<float>(daysLeft);
    const int days = std::max(0, this->*good.targetDays - daysLeft);
    this->*good.refillDay = days;
    this->*good.bought = days * good.dayAmount;
    this->*good.toBuy = days * good.dayPrice;
}

// Cuts the order to the days the money pays for. A cut never grows the order, and money below
// zero pays for nothing rather than for a negative amount.
void NewAnatolianStats::CutOrder(const StockGood& good) {
    const int payable = std::clamp(money / good.dayPrice, 0, this->*good.refillDay);
    this->*good.payableDay = payable;
    this->*good.bought = payable * good.dayAmount;
    this->*good.toBuy = payable * good.dayPrice;
}

// Takes the ordered amount in and pays for it.
void NewAnatolianStats::BuyOrder(const StockGood& good) {
    this->*good.stock += this->*good.bought;
    money -= this->*good.toBuy;
}

// An online order: no energy spent, but a courier at the door is a small exposure. Too tired
// a character fails; one who cannot pay it all gets what the money covers.
void NewAnatolianStats::OrderOnline(const StockGood& good) {
    SizeOrder(good);
    if (energy < 5 || money < this->*good.toBuy || isFailedToFulfillStok) {
        isFailedToFulfillStok = true;
        CutOrder(good);
        if (energy <= 30 || money < this->*good.toBuy) {
            isFailed = true;
            Report(good.onlineKey, fail, {});
        } else {
            BuyOrder(good);
            Report(good.onlineKey, "Failed To Fulfill", {});
        }
    } else {
        BuyOrder(good);
        Report(good.onlineKey, succeed, {});
    }
    virusPossibility += 1;
    DrawInfection(kInfectionDrawLimit);
    isFailed = false;
    isFailedToFulfillStok = false;
}

// A trip to the shop: it always costs its energy and its exposure, even when it buys nothing.
void NewAnatolianStats::ShopOutside(const StockGood& good) {
    hadGoneOut += 1;
    SizeOrder(good);
    if (energy < kTripEnergy || money < this->*good.toBuy || isFailedToFulfillStok) {
        isFailedToFulfillStok = true;
        CutOrder(good);
        energy -= kTripEnergy;
        if (energy <= 30 || money < this->*good.toBuy) {
            isFailed = true;
            Report(good.outKey, fail, {good.outFailEnergy, 0, 0, 0});
        } else {
            BuyOrder(good);
            Report(good.outKey, "Failed To Fulfill", {-1, 0, 0, 0});
        }
    } else {
        BuyOrder(good);
        energy -= kTripEnergy;
        Report(good.outKey, succeed, {-1, 0, 0, 0});
    }
    UseMaskOrExpose();
    DrawInfection(kInfectionDrawLimit);
    isFailed = false;
    isFailedToFulfillStok = false;
}

// A trip to buy gloves and a mask; the message tells only whether one was worn.
void NewAnatolianStats::outSGlovesNMask() {
    hadGoneOut += 1;
    if (energy < kTripEnergy || money < kMaskPrice) {
        isFailed = true;
    } else if (!isFailed) {
        money -= kMaskPrice;
        MasknGloves += 1;
    }
    const bool masked = isGlovesNMaskOn;
    UseMaskOrExpose();
    Report("Out Gloves Shopping", masked ? "GlovesOn" : "GlovesOff", {-1, 0, 0, 0});
    energy -= kTripEnergy;
    DrawInfection(kInfectionDrawLimit);
    isFailed = false;
}

// Meeting friends: they always refuse, so it costs the trip and exposes no one.
void NewAnatolianStats::outMeeting() {
    isFailed = true;
    hadGoneOut += 1;
    Report("Out Meeting", fail, {});
    isFailed = false;
    energy -= kTripEnergy;
    if (isGlovesNMaskOn) UseMask();
}

// Gloves and a mask by post.
void NewAnatolianStats::onlineGlovesNMask() {
    if (energy < 4 || money < kMaskPrice) {
        isFailed = true;
        Report("Online Gloves", fail, {});
    }
    if (!isFailed) {
        money -= kMaskPrice;
        MasknGloves += 1;
        Report("Online Gloves", succeed, {});
    }
    virusPossibility += 1;
    DrawInfection(kMaskOrderDrawLimit);
    isFailed = false;
}

// A present for oneself at a random price, which may take the money below zero.
void NewAnatolianStats::onlineShopping() {
    if (energy < 4 || money < 100) isFailed = true;
    if (isFailed) {
        FailAction("Online Shopping");
        return;
    }
    energy -= 4;
    money -= Engine().Platform().random.Range(20, 200);
    dopamin += 30;
    endorfin += 15;
    Report("Online Shopping", succeed, {-1, 0, 1, 0});
    isFailed = false;
}

// A trip outside wears a mask when the player has put it on, else it adds a random exposure.
void NewAnatolianStats::UseMaskOrExpose() {
    if (isGlovesNMaskOn) {
        UseMask();
        virusPossibility += 1;
    } else {
        virusPossibility += Engine().Platform().random.Range(1, kUnmaskedExposureLimit);
    }
}

// Uses up one set of gloves and mask; the stock may go negative, as the toggle allows it.
void NewAnatolianStats::UseMask() {
    MasknGloves -= 1;
    hadMasknGloves += 1;
}

// Whole days of water, food and money left. A confused character cannot work them out.
void NewAnatolianStats::calculate() {
    if (isConfused) {
        isFailed = true;
        return;
    }
    if (isFailed) return;
    leftWaterStokDay = static_cast<float>(waterStok / kWaterDay);
    leftFoodStokDay = static_cast<float>(foodStok / kFoodDay);
    // Money is reckoned at 20 a day.
    leftMoneyStokDay = static_cast<float>(money / 20);
}

// Ends the game by death at once.
void NewAnatolianStats::Kill() {
    isDead = true;
    textManager->StateTexts("Death", "1");
    textManager->EndGameTexts();
    endGame();
}

// Infects the character; the illness then runs its course step by step.
void NewAnatolianStats::Infect() {
    isInfected = true;
}

} // namespace tevik
