#pragma once
// The user's keyring: secrets kept by the desktop's Secret Service (GNOME
// Keyring, KWallet) and found again by a reference, so that no file of the
// data folder holds them. Tests put a keyring of their own in its place.
#include <optional>
#include <string>

namespace tv::keyring {

class Keyring {
 public:
  virtual ~Keyring() = default;
  // Whether a keyring answers: false without a session bus or a Secret
  // Service on it.
  virtual bool Available() = 0;
  // Keeps `secret` under `reference`, replacing what was there; `label` is
  // what the keyring's own windows show.
  virtual bool Store(const std::string& reference, const std::string& label,
                     const std::string& secret) = 0;
  virtual std::optional<std::string> Lookup(const std::string& reference) = 0;
  virtual bool Remove(const std::string& reference) = 0;
};

// The keyring the program uses: the Secret Service, or the one a test set.
Keyring& UserKeyring();
// nullptr: the Secret Service again.
void SetUserKeyring(Keyring* keyring);

}  // namespace tv::keyring
