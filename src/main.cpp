#include "core/GameRoot.h"
#include "platform/app/App.h"

int main(int argc, char** argv) { return zen::App::run(argc, argv, zen::makeGameRoot); }
