#pragma once
// The gem wallet: every change of the balance in "GemsTotal" goes through Add, which stops at the
// largest and smallest whole number the store keeps instead of wrapping round (logged).
//
//   const int balance = GemWallet::Add(prize);
namespace GemWallet {

// Adds `gems` (negative to spend) to the stored balance and returns the balance stored.
int Add(int gems);

}  // namespace GemWallet
