#pragma once

#include <string>
#include <vector>

#include "game/actions/Actions.h"

namespace tevik {

class FieldReader;

// Scene files name actions by their enumerator names ("kt3Music"); an unknown name refuses the
// scene at the field that holds it.
void ReadAction(FieldReader& fields, const std::string& field, Actions& out);
void ReadActionList(FieldReader& fields, const std::string& field, std::vector<Actions>& out);

} // namespace tevik
