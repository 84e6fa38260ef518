/*
 * Opens key-value buckets and reads and writes single keys through the JetStream stream behind a
 * bucket. A caller takes a value and its revision from lookUp, then hands that revision to
 * writeIf, which stores the new value only if the key has not moved on. When writeIf returns
 * false, the caller has to read again before retrying.
 */
#include "bucket.h"

#include <nats/nats.h>

namespace records {

bool openBucket(jsCtx* js, const std::string& name, int replicas, kvStore** kv, std::string& error) {
  // An existing bucket is bound as it stands; replicas matters only when the bucket is created
  // below.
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

namespace {

// The bucket's stream and its key's subject, named as every key-value client names them.
std::string streamOf(kvStore* kv) { return std::string("KV_") + kvStore_Bucket(kv); }
std::string subjectOf(kvStore* kv, const std::string& key) {
  return std::string("$KV.") + kvStore_Bucket(kv) + "." + key;
}

}  // namespace

Lookup lookUp(jsCtx* js, kvStore* kv, const std::string& key, std::string& value, unsigned long long* revision) {
  natsMsg* m = nullptr;
  jsErrCode code{};
  const natsStatus s = js_GetLastMsg(&m, js, streamOf(kv).c_str(), subjectOf(kv, key).c_str(), nullptr, &code);
  // Only the server's own "no message" code means Absent. Other errors are Failed, so an outage is
  // not taken for an empty key.
  if (s != NATS_OK) return code == JSNoMessageFoundErr ? Lookup::Absent : Lookup::Failed;
  const char* op = nullptr;
  const bool removed = natsMsgHeader_Get(m, "KV-Operation", &op) == NATS_OK;  // a delete or purge mark
  if (!removed) {
    // A zero-length message is still Found, with an empty value.
    value.assign(natsMsg_GetData(m) ? natsMsg_GetData(m) : "", natsMsg_GetDataLength(m));
    if (revision) *revision = natsMsg_GetSequence(m);
  }
  natsMsg_Destroy(m);
  return removed ? Lookup::Absent : Lookup::Found;
}

bool readKey(jsCtx* js, kvStore* kv, const std::string& key, std::string& value, unsigned long long* revision) {
  return lookUp(js, kv, key, value, revision) == Lookup::Found;
}

bool writeIf(jsCtx* js, kvStore* kv, const std::string& key, const std::string& value, unsigned long long last) {
  natsMsg* m = nullptr;
  if (natsMsg_Create(&m, subjectOf(kv, key).c_str(), nullptr, value.data(), static_cast<int>(value.size())) != NATS_OK)
    return false;
  const std::string from = std::to_string(last);
  natsStatus s = natsMsgHeader_Set(m, "Nats-Expected-Last-Subject-Sequence", from.c_str());
  if (s == NATS_OK) s = natsMsgHeader_Set(m, "Nats-Msg-Id", (key + "@" + from).c_str());
  jsPubAck* ack = nullptr;
  if (s == NATS_OK) s = js_PublishMsg(&ack, js, m, nullptr, nullptr);
  // A dropped repeat is acknowledged without an error, so only the Duplicate flag tells the second
  // writer that its value was not stored.
  const bool written = s == NATS_OK && ack != nullptr && !ack->Duplicate;
  if (ack) jsPubAck_Destroy(ack);
  natsMsg_Destroy(m);
  return written;
}

}  // namespace records
