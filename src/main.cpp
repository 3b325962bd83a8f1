#include "platform/app/App.h"
#include "platform/app/DemoStage.h"

int main(int argc, char** argv) { return zen::App::run(argc, argv, zen::DemoStage::build); }
