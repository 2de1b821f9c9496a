// tevik-save: looks into, backs up and moves a data folder's saved game (see SaveTool.h).
#include "apps/tools/save/SaveTool.h"

#include <iostream>

int main(int argc, char** argv) {
    return tevik::SaveTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                std::cerr);
}
