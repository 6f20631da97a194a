#pragma once
// Memory for pictures drawn in a batch, such as a panel's first painting. A
// page written for the first time costs a fault, and on a fresh process those
// faults cost more than the drawing; a batch's block is made ready for writing
// in one call.
#include <QImage>
#include <QSize>
#include <cstddef>
#include <functional>

namespace PictureMemory {

// Makes the whole pages within [data, data + bytes) ready for writing, where
// the system offers it; otherwise does nothing.
void Prepare(void* data, std::size_t bytes);

// Runs elsewhere on another thread while here runs on this one, and returns
// when both are done, also when here throws; without a second thread, runs one
// after the other.
void Concurrently(const std::function<void()>& elsewhere, const std::function<void()>& here);

// Runs work here while another thread makes [data, data + bytes) ready for
// writing. The memory must stay as it is meanwhile: nothing in work may write
// to it or free it.
void WarmWhile(void* data, std::size_t bytes, const std::function<void()>& work);

// While a batch lives, Make takes pixels from its block as long as there is
// room. Batches nest; the innermost is used. The block is freed with the last
// picture made in it.
class Batch {
public:
    struct Block;
    // The block is made ready here unless it is to be warmed (WarmWhile) before use.
    explicit Batch(std::size_t bytes, bool prepared = true);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    void* Data() const;
    std::size_t Size() const;

private:
    Block* block_;
    Block* outer_;
};

// Bytes a picture of that size and format takes in a block.
std::size_t BytesFor(QSize size, QImage::Format format);
// A picture of that size and format; its pixels are not cleared.
QImage Make(QSize size, QImage::Format format);

}
