/*
 * Passes ticks, pointer input, activation and editing keys on to a stage it shares ownership of.
 * Pointer calls go to the web layer first and reach the stage only if that declines them. Editing
 * calls look up the focused field afresh and do nothing without one, so no field pointer is kept
 * between calls.
 */
#include "platform/app/StageDriver.h"

#include "platform/Services.h"
#include "platform/base/TickHooks.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/web/WebLayer.h"

namespace zen {

StageDriver::StageDriver(std::shared_ptr<Stage> stage) : stage_(std::move(stage)) {}

void StageDriver::tick() {
  TickHooks::runAll();
  stage_->tick();
}

// Web views float above the stage: what lands on one is theirs.
void StageDriver::pointerDown(double x, double y) {
  if (WebLayer::pointer(WebLayer::Pointer::Down, x, y)) return;
  // Focus is dropped before the press is passed on, so focus that the press itself sets is not
  // cleared afterwards.
  if (InteractiveObject* f = stage_->focus(); f && stage_->hitTarget(x, y) != f)
    stage_->setFocus(nullptr);
  stage_->pointerDown(x, y);
}

void StageDriver::pointerMove(double x, double y) {
  if (!WebLayer::pointer(WebLayer::Pointer::Move, x, y)) stage_->pointerMove(x, y);
}
void StageDriver::pointerUp(double x, double y) {
  if (!WebLayer::pointer(WebLayer::Pointer::Up, x, y)) stage_->pointerUp(x, y);
}

// The device facts carry the same state for services that listen there rather than on
// the stage.
void StageDriver::activate() {
  Services::device().setActive(true);
  // The device is told on every call, but the stage only on a change, so a repeated call does not
  // activate it twice.
  if (!stage_->active()) stage_->activate();
}

void StageDriver::deactivate() {
  Services::device().setActive(false);
  if (stage_->active()) stage_->deactivate();
}

TextField* StageDriver::focusedField() const {
  // The cast gives null both for no focus and for a focused object of another kind. The stage
  // comparison rejects a field that holds focus without being on this stage.
  auto* f = dynamic_cast<TextField*>(stage_->focus());
  if (!f || f->type() != TextFieldType::Input || f->stage() != stage_.get()) return nullptr;
  return f;
}

void StageDriver::typeText(const std::string& utf8) {
  if (TextField* f = focusedField()) f->insertText(utf8);
}

void StageDriver::compose(const std::string& utf8) {
  if (TextField* f = focusedField()) f->setComposition(utf8);
}

void StageDriver::backspace() {
  if (TextField* f = focusedField()) f->backspace();
}

void StageDriver::enter() {
  if (TextField* f = focusedField(); f && f->multiline()) f->insertText("\n");
}

void StageDriver::caretLeft() {
  if (TextField* f = focusedField()) f->moveCaret(-1);
}

void StageDriver::caretRight() {
  if (TextField* f = focusedField()) f->moveCaret(1);
}

void StageDriver::caretHome() {
  if (TextField* f = focusedField()) f->caretToStart();
}

void StageDriver::caretEnd() {
  if (TextField* f = focusedField()) f->caretToEnd();
}

}  // namespace zen
