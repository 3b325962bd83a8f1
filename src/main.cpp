/*
 * Sets the window icon source, then runs the app with makeGameRoot.
 */
#include "assets/icon/AppIcon.h"
#include "core/GameRoot.h"
#include "platform/app/App.h"
#include "platform/app/WindowRunner.h"

int main(int argc, char** argv) {
  zen::WindowRunner::setIcon(zen::AppIcon::atSize);
  return zen::App::run(argc, argv, zen::makeGameRoot);
}
