/*
 * Hands out picture pixels from a shared block while a Batch lives, so that a run of pictures
 * costs one allocation and one page-readying pass instead of a fault per fresh page. A Batch makes
 * its block the current one. Make carves 64-byte-aligned slices from the innermost block and
 * counts each picture as a holder. The block is freed by whichever of the batch or its pictures
 * lets go last. Prepare, Concurrently and WarmWhile ready pages ahead of use, either up front or
 * on a second thread while drawing goes on.
 */
#include "controls/PictureMemory.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <thread>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace PictureMemory {

void Prepare(void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(data);
    // Only whole pages inside the range are advised: with 4096-byte pages, data at 5000 and 10000
    // bytes give first 8192 and end 12288, which is one page.
    const std::uintptr_t first = (from + page - 1) / page * page;
    const std::uintptr_t end = (from + bytes) / page * page;
    // A kernel without it refuses; the pages then come one fault at a time.
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

void Concurrently(const std::function<void()>& elsewhere, const std::function<void()>& here) {
    std::thread other;
    try {
        other = std::thread(elsewhere);
    } catch (const std::system_error&) {
        // Without a second thread, elsewhere runs to its end here before here starts.
        elsewhere();
    }
    try {
        here();
    } catch (...) {
        // Destroying a joinable std::thread terminates the program, so the other thread is joined
        // before the exception goes on.
        if (other.joinable()) other.join();
        throw;
    }
    if (other.joinable()) other.join();
}

void WarmWhile(void* data, std::size_t bytes, const std::function<void()>& work) {
    const auto warm = [data, bytes] {
        Prepare(data, bytes);
        // Some virtual machines charge a page's first touch from the program
        // again; a read takes that charge and leaves the contents alone.
        const auto* pages = static_cast<const unsigned char*>(data);
        // The atomic load keeps the compiler from dropping reads whose values are never used.
        for (std::size_t at = 0; at < bytes; at += 4096) (void)__atomic_load_n(pages + at, __ATOMIC_RELAXED);
    };
    Concurrently(warm, work);
}

struct Batch::Block {
    unsigned char* data = nullptr;
    std::size_t size = 0;
    std::size_t used = 0;
    // The batch and each picture in the block hold one.
    std::atomic<int> holders{1};
};

namespace {
Batch::Block* current = nullptr;
constexpr std::size_t Alignment = 64;

void Release(void* info) {
    auto* block = static_cast<Batch::Block*>(info);
    if (block->holders.fetch_sub(1) != 1) return;
    // Memory from aligned_alloc and from malloc is freed alike with free.
    std::free(block->data);
    delete block;
}

qsizetype LineBytes(QSize size, QImage::Format format) {
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Lines are padded to whole 32-bit words: a width of 10 at 24 bits per pixel gives 240 bits,
    // which pad to 32 bytes.
    return (static_cast<qsizetype>(size.width()) * depth + 31) / 32 * 4;
}

// A block of at least one huge page is taken in huge pages where the system
// offers them: one fault then readies 512 pages.
unsigned char* Allocate(std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t Huge = std::size_t{2} << 20;
    if (bytes >= Huge) {
        // aligned_alloc takes a size that is a multiple of its alignment, so a 3 MiB request
        // becomes 4 MiB.
        const std::size_t whole = (bytes + Huge - 1) / Huge * Huge;
        if (void* data = std::aligned_alloc(Huge, whole)) {
            madvise(data, whole, MADV_HUGEPAGE);
            return static_cast<unsigned char*>(data);
        }
    }
#endif
    return static_cast<unsigned char*>(std::malloc(bytes));
}
}

Batch::Batch(std::size_t bytes, bool prepared) : block_(new Block), outer_(current) {
    block_->data = Allocate(bytes);
    // When allocation fails, size stays 0, so Make finds no room and every picture falls back to
    // memory of its own.
    if (block_->data) {
        block_->size = bytes;
        if (prepared) Prepare(block_->data, bytes);
    }
    current = block_;
}

Batch::~Batch() {
    current = outer_;
    // Only the batch's own hold is dropped here; pictures made in the block keep it alive.
    Release(block_);
}

void* Batch::Data() const { return block_->data; }

std::size_t Batch::Size() const { return block_->size; }

std::size_t BytesFor(QSize size, QImage::Format format) {
    if (size.isEmpty()) return 0;
    const auto bytes = static_cast<std::size_t>(LineBytes(size, format)) * static_cast<std::size_t>(size.height());
    // Rounding to 64 keeps each slice starting aligned: a 10 by 10 ARGB32 picture needs 400 bytes
    // and takes 448.
    return (bytes + Alignment - 1) / Alignment * Alignment;
}

QImage Make(QSize size, QImage::Format format) {
    Batch::Block* block = current;
    const std::size_t bytes = BytesFor(size, format);
    // With no batch, an empty size or too little room left, the picture is an ordinary QImage with
    // its own memory.
    if (!block || bytes == 0 || block->size - block->used < bytes) return QImage(size, format);
    unsigned char* pixels = block->data + block->used;
    block->used += bytes;
    block->holders.fetch_add(1);
    // QImage calls Release with the block once its last copy is gone, which drops the hold taken
    // above.
    return QImage(pixels, size.width(), size.height(), LineBytes(size, format), format, Release, block);
}

}
