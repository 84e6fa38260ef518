#include "bucket.h"

#include <nats/nats.h>

namespace records {

bool openBucket(jsCtx* js, const std::string& name, int replicas, kvStore** kv, std::string& error) {
  natsStatus s = js_KeyValue(kv, js, name.c_str());
  if (s != NATS_OK) {
    kvConfig kc;
    kvConfig_Init(&kc);
    kc.Bucket = name.c_str();
    kc.History = 1;
    kc.Replicas = replicas;
    s = js_CreateKeyValue(kv, js, &kc);
    if (s != NATS_OK) s = js_KeyValue(kv, js, name.c_str());
  }
  if (s != NATS_OK) error = "key-value bucket " + name + ": " + natsStatus_GetText(s) + " (is JetStream enabled on the server?)";
  return s == NATS_OK;
}

bool readKey(kvStore* kv, const std::string& key, std::string& value, unsigned long long* revision) {
  kvEntry* e = nullptr;
  if (kvStore_Get(&e, kv, key.c_str()) != NATS_OK) return false;
  value.assign(kvEntry_ValueLen(e) > 0 ? static_cast<const char*>(kvEntry_Value(e)) : "", kvEntry_ValueLen(e));
  if (revision) *revision = kvEntry_Revision(e);
  kvEntry_Destroy(e);
  return true;
}

}  // namespace records
