/*
 * Gives empty bodies to member functions of NewAnatolianStats, so calls to them link and return at
 * once, leaving the object's state as it was and reporting nothing to the texts. C++ allows one
 * definition of a non-inline member in a program, so a member's line here can't be linked together
 * with a working body for it elsewhere.
 */
#include "game/simulation/NewAnatolianStats.h"

namespace tevik {

void NewAnatolianStats::checkStates() {}
void NewAnatolianStats::endGame() {}
void NewAnatolianStats::UpdateStatusList() {}
void NewAnatolianStats::killingTime() {}
void NewAnatolianStats::watchingMovies() {}
void NewAnatolianStats::watchingSeries() {}
void NewAnatolianStats::SocialMedia() {}
void NewAnatolianStats::playinGames() {}
void NewAnatolianStats::music() {}
void NewAnatolianStats::musicPlus() {}
void NewAnatolianStats::chat() {}
void NewAnatolianStats::readingBooks() {}
void NewAnatolianStats::spor() {}
void NewAnatolianStats::researchWeb() {}
void NewAnatolianStats::researchTelevision() {}
void NewAnatolianStats::researchSocialMedia() {}
void NewAnatolianStats::sleeping() {}
void NewAnatolianStats::smoking() {}
void NewAnatolianStats::orderingFood() {}
void NewAnatolianStats::eatingFood() {}
void NewAnatolianStats::cooking() {}
void NewAnatolianStats::onlineWaterShopping() {}
void NewAnatolianStats::onlineFoodShopping() {}
void NewAnatolianStats::onlineShopping() {}
void NewAnatolianStats::onlineGlovesNMask() {}
void NewAnatolianStats::outFoodShopping() {}
void NewAnatolianStats::outWaterShopping() {}
void NewAnatolianStats::outSGlovesNMask() {}
void NewAnatolianStats::outMeeting() {}
void NewAnatolianStats::calculate() {}
void NewAnatolianStats::Kill() {}
void NewAnatolianStats::Infect() {}
// The parameter has a type but no name because the body doesn't read it; a name could draw an
// unused-parameter warning.
void NewAnatolianStats::Smokes(bool) {}

} // namespace tevik
