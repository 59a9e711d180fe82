// The Secret Service through libsecret's synchronous calls. Every secret of
// the program carries the schema "br.com.tirvano.Secret" and its reference
// as the one attribute.
#include <libsecret/secret.h>

#include "platform/keyring/keyring.h"

namespace tv::keyring {
namespace {

const SecretSchema* Schema() {
  static const SecretSchema schema = {
      "br.com.tirvano.Secret",
      SECRET_SCHEMA_NONE,
      {{"reference", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
  return &schema;
}

// False, and the error released, when a call failed.
bool Succeeded(GError* error) {
  if (!error) return true;
  g_error_free(error);
  return false;
}

class SecretServiceKeyring : public Keyring {
 public:
  bool Available() override {
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!Succeeded(error) || !service) return false;
    g_object_unref(service);
    return true;
  }
  bool Store(const std::string& reference, const std::string& label,
             const std::string& secret) override {
    GError* error = nullptr;
    gboolean stored = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                 secret.c_str(), nullptr, &error, "reference",
                                                 reference.c_str(), nullptr);
    return Succeeded(error) && stored;
  }
  std::optional<std::string> Lookup(const std::string& reference) override {
    GError* error = nullptr;
    gchar* secret =
        secret_password_lookup_sync(Schema(), nullptr, &error, "reference", reference.c_str(), nullptr);
    if (!Succeeded(error) || !secret) return std::nullopt;
    std::string value = secret;
    secret_password_free(secret);
    return value;
  }
  bool Remove(const std::string& reference) override {
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "reference", reference.c_str(), nullptr);
    return Succeeded(error);
  }
};

Keyring*& Chosen() {
  static Keyring* chosen = nullptr;
  return chosen;
}

}  // namespace

Keyring& UserKeyring() {
  static SecretServiceKeyring service;
  return Chosen() ? *Chosen() : service;
}

void SetUserKeyring(Keyring* keyring) { Chosen() = keyring; }

}  // namespace tv::keyring
