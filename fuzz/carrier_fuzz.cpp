// Any bytes as a hand-off record: refused cleanly, or decoded to a record that encodes
// back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shared/carrier.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const yagi::SharedBlock record = yagi::decodeRecord(bytes);
    if (yagi::encodeRecord(record) != bytes) std::abort();
  } catch (const yagi::CarrierError&) {
  }
  return 0;
}
