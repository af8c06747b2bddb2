#pragma once
// ".ANT" antenna files: reading the current layout and the two older ones into the
// record, and writing the current layout item for item as the reader reads it.
//
// Reading never leaves the record half-filled: the file is read into a copy of the
// record, which replaces the record only when every item was read and checked. A bad
// file is an AntennaFileError (a RuntimeError with the platform number) whose message
// names the file and what is wrong with it.

#include <string>

#include "antenna/antenna_layout.h"
#include "shared/runtime_error.h"
#include "shared/sequential_file.h"
#include "shared/shared_block.h"

namespace yagi {

// What is wrong with a file that could not be read.
enum class AntennaFileFault {
  kEarlyEnd,          // error 62: the file ends before the layout's last item
  kNotANumber,        // error 13: text where a number belongs
  kBadElementCount,   // error 9: a negative element count, or one too small or too large
  kBeyondBounds,      // error 9: elements beyond the record's array bounds
  kBadReflectorCode,  // error 5: a reflector code other than "S", "D", "T", "R"
  kBadUnit,           // error 5: a unit other than "mm", "Inch", "Wavel.", "VÅGL"
  kTrailingItems,     // error 9: items after the layout's last one (the count is wrong)
  kTooLarge,          // error 7: larger than any antenna file (refused before it is read)
};

class AntennaFileError : public RuntimeError {
 public:
  AntennaFileError(int number, AntennaFileFault fault, AntennaLayout layout,
                   const std::string& detail);
  AntennaFileFault fault() const { return fault_; }
  // The layout being read when the fault was found.
  AntennaLayout layout() const { return layout_; }
  // True for an early end while reading the three-radius layout: the file may be in the
  // one-radius layout and is worth reading again in it.
  bool worthOneRadiusRetry() const {
    return fault_ == AntennaFileFault::kEarlyEnd && layout_ == AntennaLayout::kThreeRadius;
  }

 private:
  AntennaFileFault fault_;
  AntennaLayout layout_;
};

struct AntennaFileInfo {
  AntennaLayout layout = AntennaLayout::kCurrent;
  int first = 1;  // lowest element index in use
  int last = 2;   // highest element index in use
};

// Reads an antenna file into record. The current and the three-radius layout are read into
// the record's arrays as they are dimensioned (prepareRecordAtStart gives the usual
// bounds); the one-radius layout first re-dimensions the nine antenna arrays to the older,
// smaller bounds. Items after the last one the layout defines mean the element count does
// not match the file: the file is refused. After the
// items, the accepted copies of radii, frequency, lengths and spacings are made,
// spacing_state is emptied, and an older layout's reflector_geom_a becomes the spacing
// between reflector and driven element. The one-radius layout's single radius stands for
// every element, so the driven element's and the directors' radius get it too. Fields the
// file does not carry keep their values; file_path and mode are the caller's.
AntennaFileInfo readAntennaFile(SequentialFile& file, SharedBlock& record,
                                OlderLayout older = OlderLayout::kThreeRadius);
// The same for the file at path (open failures: 53, 76, 64, 52, 71 as SequentialFile says;
// a file too large to be an antenna file is an AntennaFileError).
AntennaFileInfo readAntennaFile(const std::string& path, SharedBlock& record,
                                OlderLayout older = OlderLayout::kThreeRadius);

// Reads the file at path in whichever layout it has: an older-layout file that ends early
// in the three-radius layout is read again in the one-radius layout.
AntennaFileInfo loadAntennaFile(const std::string& path, SharedBlock& record);

// data_drive + antenna_name + ".ANT": where the suite keeps the record's antenna.
std::string antennaFilePath(const SharedBlock& record);

// The record as a file in the current layout (the text writeAntennaFile stores). Numbers
// are written so that they read back to the same single-precision values. Error 5 when
// the record cannot be written faithfully (an unknown reflector code or unit, a text with
// a double quote or line end); error 9 when its elements lie beyond its arrays.
std::string formatAntennaFile(const SharedBlock& record);

// Writes the record to path in the current layout, atomically: a new file in the same
// directory, flushed to the disk, then renamed over path. On failure path is left as it
// was and a RuntimeError with the platform number (76 no directory, 52 no permission,
// 71 disk full or a device failure, ...) names the path and the cause.
void writeAntennaFile(const std::string& path, const SharedBlock& record);

}  // namespace yagi
