/*
 * Walks a SQLite write-ahead journal to count the commits that will be applied and those that will
 * be lost. Inspect reads the whole file into memory, checks the header, then follows the checksum
 * chain frame by frame. Once the chain breaks it only counts later commits of the same generation.
 * LosesCommittedWrites turns the result into a yes or no.
 */
#include "engine/prefs/WalJournal.h"

#include <array>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kMagicLittleEndian = 0x377f0682;
constexpr std::uint32_t kMagicBigEndian = 0x377f0683;
constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint64_t kMaxInspectedBytes = 16u << 20;

// Header and frame fields are stored big-endian whatever the magic number says; only the words fed
// into the checksum change their byte order.
std::uint32_t BigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint32_t LittleEndian(const unsigned char* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

// SQLite's running checksum: pairs of 32-bit words, in the byte order the magic number names.
struct Checksum {
    bool bigEndian = false;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;

    // Each step feeds on the sums so far, so the order of the data matters; unsigned wrap-around
    // is part of the algorithm. A tail shorter than 8 bytes would be skipped, but the callers pass
    // 24, 8 or a page size, all multiples of 8.
    void Add(const unsigned char* data, std::size_t bytes) {
        for (std::size_t i = 0; i + 8 <= bytes; i += 8) {
            const std::uint32_t x0 = bigEndian ? BigEndian(data + i) : LittleEndian(data + i);
            const std::uint32_t x1 = bigEndian ? BigEndian(data + i + 4) : LittleEndian(data + i + 4);
            s1 += x0 + s2;
            s2 += x1 + s1;
        }
    }
    bool Matches(const unsigned char* stored) const {
        return s1 == BigEndian(stored) && s2 == BigEndian(stored + 4);
    }
};

bool ValidPageSize(std::uint32_t size) {
    // A power of two has a single bit set, so size & (size - 1) is 0: 4096 passes, 5000 does not.
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

}  // namespace

// A file shorter than the header has no room for a frame, so it does not count as a loss.
bool WalJournal::LosesCommittedWrites() const {
    return droppedCommits > 0 || (exists && !headerValid && bytes >= kHeaderBytes);
}

WalJournal WalJournal::Inspect(const std::filesystem::path& storeFile) {
    WalJournal journal;
    const std::filesystem::path file = storeFile.string() + "-wal";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return journal;
    }
    journal.exists = true;
    journal.bytes = std::filesystem::file_size(file, error);
    if (error || journal.bytes < kHeaderBytes || journal.bytes > kMaxInspectedBytes) {
        // An oversized journal is reported as having a valid header, so it does not count as a
        // loss; one too short for a header stays invalid.
        journal.headerValid = !error && journal.bytes > kMaxInspectedBytes;
        return journal;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> data(static_cast<std::size_t>(journal.bytes));
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) {
        return journal;
    }
    const std::uint32_t magic = BigEndian(data.data());
    const std::uint32_t pageSize = BigEndian(data.data() + 8);
    Checksum sum;
    sum.bigEndian = magic == kMagicBigEndian;
    // The header's checksum covers its first 24 bytes and is stored in the 8 bytes after them.
    sum.Add(data.data(), 24);
    if ((magic != kMagicLittleEndian && magic != kMagicBigEndian) || !ValidPageSize(pageSize) ||
        !sum.Matches(data.data() + 24)) {
        return journal;
    }
    journal.headerValid = true;
    const std::array<std::uint32_t, 2> salts = {BigEndian(data.data() + 16), BigEndian(data.data() + 20)};
    // With 4096-byte pages a frame takes 4120 bytes, so frames start at 32, 4152, 8272 and so on.
    // An incomplete frame at the end of the file is not looked at.
    const std::size_t frameBytes = kFrameHeaderBytes + pageSize;
    bool damaged = false;
    for (std::size_t at = kHeaderBytes; at + frameBytes <= data.size(); at += frameBytes) {
        const unsigned char* frame = data.data() + at;
        const bool sameGeneration = BigEndian(frame + 8) == salts[0] && BigEndian(frame + 12) == salts[1];
        // This field is the database size in pages after a commit, and zero in frames that do not
        // end a transaction.
        const bool commits = BigEndian(frame + 4) != 0;
        if (!damaged) {
            // Works on a copy so that a frame that fails leaves the running sum alone. The sum
            // carries on from the header and earlier frames and covers the first 8 bytes of the
            // frame header plus the page, leaving out the salts and the stored checksum.
            Checksum next = sum;
            next.Add(frame, 8);
            next.Add(frame + kFrameHeaderBytes, pageSize);
            if (sameGeneration && BigEndian(frame) != 0 && next.Matches(frame + 16)) {
                sum = next;
                journal.appliedCommits += commits ? 1 : 0;
                continue;
            }
            // The chain cannot resume after a break, so this stays set. The breaking frame falls
            // through to the count below: good commit, broken commit, good commit gives 1 applied
            // and 2 dropped when all share the salts.
            damaged = true;
        }
        // Frames of an older generation (other salts) are left over from before the journal was last
        // restarted: they were checkpointed long ago and mean nothing.
        if (sameGeneration && commits) {
            ++journal.droppedCommits;
        }
    }
    return journal;
}

}  // namespace engine
