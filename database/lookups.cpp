#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "records.h"

namespace chdb {

// The records, counts, settings, groups and header are zero from operator new; only the extra
// block starts as an erased flash page.
ChannelDatabase::ChannelDatabase() { std::memset(extraBlock, 0xFF, sizeof extraBlock); }

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer the database stays on the checked heap.
void* ChannelDatabase::operator new(std::size_t size) {
  if (void* memory = std::calloc(1, size)) return memory;
  throw std::bad_alloc();
}

void ChannelDatabase::operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#else
namespace {
constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
constexpr std::size_t MappedLength(std::size_t size) { return (size + kLargePage - 1) & ~(kLargePage - 1); }
}  // namespace

// Fresh anonymous pages, which the kernel hands out zeroed. The block is aligned to and asked
// for in large pages where the system has them, so that filling the tables takes a handful of
// page faults rather than one per 4 KiB.
void* ChannelDatabase::operator new(std::size_t size) {
  const std::size_t length = MappedLength(size);
  void* raw = ::mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
  if (aligned > start) ::munmap(raw, aligned - start);
  if (const std::uintptr_t tail = start + length + kLargePage - (aligned + length); tail > 0)
    ::munmap(reinterpret_cast<void*>(aligned + length), tail);
  ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

void ChannelDatabase::operator delete(void* memory, std::size_t size) noexcept {
  if (memory) ::munmap(memory, MappedLength(size));
}
#endif

int FindTransponderById(const ChannelDatabase& db, uint32_t tpId) {
  for (int i = 0; i < db.transponderCount; ++i)
    if (db.transponders[i].TpId() == tpId) return i;
  return -1;
}

int TransponderOfChannel(const ChannelDatabase& db, const ChannelRecord& ch) {
  return FindTransponderById(db, ch.tpId);
}

int SatelliteOfTransponder(const ChannelDatabase& db, int transponderIndex) {
  if (transponderIndex < 0 || transponderIndex >= db.transponderCount) return -1;
  int sat = static_cast<int>(db.transponders[transponderIndex].Satellite());
  return sat < db.satelliteCount ? sat : -1;
}

int SatelliteOfChannel(const ChannelDatabase& db, const ChannelRecord& ch) {
  return SatelliteOfTransponder(db, TransponderOfChannel(db, ch));
}

}  // namespace chdb
