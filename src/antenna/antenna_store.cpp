#include "antenna/antenna_store.h"

#include "antenna/antenna_file.h"
#include "antenna/record_adapter.h"

namespace yagi {

StoredAntenna loadAntenna(const std::string& path, double z0) {
  SharedBlock record;
  prepareRecordAtStart(record);
  const AntennaFileInfo info = loadAntennaFile(path, record);
  return {antennaFromRecord(record), resultFromRecord(record, z0), info.layout};
}

std::string formatAntennaFile(const Antenna& antenna, const AnalysisResult& result) {
  SharedBlock record = recordFromAntenna(antenna);
  writeResultToRecord(result, record);
  return formatAntennaFile(record);
}

void writeAntennaFile(const std::string& path, const Antenna& antenna,
                      const AnalysisResult& result) {
  SharedBlock record = recordFromAntenna(antenna);
  writeResultToRecord(result, record);
  writeAntennaFile(path, record);
}

}  // namespace yagi
