#pragma once
#include <cstdint>
#include <string>

namespace zen::soubitxt {

// The equipment screen's texts in the current language; prices and gold go in as plain
// decimal numbers.

// The screen.
std::string instruction();
std::string weaponHeading();
std::string armourHeading();
std::string accessoryHeading();
std::string statHeading();
std::string statNote();
std::string statLabel(int32_t i);  // 0 HP, 1 ATK, 2 DEF, 3 AGI, 4 LUC
std::string valueLabel(int32_t kind, int32_t which);  // kind 0/1, which 0 flat, 1 percent
std::string emptySlot();
std::string lockedSlot();
std::string unlockOffer(int32_t price);
std::string unlockQuestion(int32_t price, int32_t gold);

// The list layer.
std::string toggleButton();
std::string headerHint();
std::string moneyLabel();
std::string rowPrice(int32_t price);
std::string equipBadge();
std::string notForSaleBadge();

// The sets panel.
std::string expandButton();
std::string setButton(int32_t n);
std::string setsDescription();
std::string minimiseButton();
std::string setQuestion(int32_t price, int32_t n, int32_t gold);

// The buy and equip dialog.
std::string buyButton();
std::string equipButton();
std::string substituteName();
std::string notForSale(const std::string& name);
std::string cost(const std::string& name, int32_t price);
std::string notEnoughMoney();
std::string soldOut(const std::string& name);
std::string notOwned(const std::string& name);
std::string currentlyEquipped(const std::string& name);
std::string inThisSlot(const std::string& name);
std::string equipLimit(const std::string& name);
std::string equipQuestion(const std::string& name);
std::string equipQuestionAfterBuy(const std::string& name);
// Preview lines: kind 0 ATK, 1 DEF; after the not-owned text or after the equip question.
std::string previewNow(int32_t kind, bool afterNotOwned);
std::string previewAfter(int32_t kind, bool afterNotOwned);

}  // namespace zen::soubitxt
