/*
 * Works out how much of each reported balance is new by comparing it with a saved figure, then
 * credits that part and spends the whole balance.
 */
#include "ads/offerwall/offerwall_credit.h"

#include <algorithm>

#include "ads/offerwall/tj.h"
#include "engine/prefs.h"

namespace {

constexpr const char* UnspentKey = "Offerwall.CreditedButUnspent";

int Unspent() {
    return engine::prefs::GetInt(UnspentKey);
}

void SetUnspent(int amount) {
    if (amount != Unspent()) engine::prefs::SetInt(UnspentKey, amount);
}

}  // namespace

OfferwallCredit::OfferwallCredit(std::function<void(int)> credit) : credit_(std::move(credit)) {
    subscriptions_.Add(TJ::OnCurrencyBalanceReceivedEvent,
                       [this](bool success, const std::string&, int balance) {
                           if (success && balance >= 0) OnBalance(balance);
                       });
    subscriptions_.Add(TJ::OnCurrencySpentEvent, [this](bool success) { OnSpent(success); });
}

void OfferwallCredit::OnBalance(int balance) {
    // With 30 saved and a balance of 50, 20 is credited, 50 saved and 50 spent.
    const int fresh = balance - Unspent();
    // A smaller balance means that a spend got through. While its answer is due, that will settle it.
    if (fresh > 0 || beingSpent_ == 0) SetUnspent(balance);
    if (fresh > 0) credit_(fresh);
    if (balance > 0 && TJ::Instance->SpendCurrency(balance)) beingSpent_ = balance;
}

void OfferwallCredit::OnSpent(bool success) {
    // If the balance rose to 70 during that spend, 20 remains saved, so the next balance of 20
    // credits nothing.
    if (success) SetUnspent(std::max(0, Unspent() - beingSpent_));
    beingSpent_ = 0;
}
