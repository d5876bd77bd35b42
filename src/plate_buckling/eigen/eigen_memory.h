// Memory of the eigenvalue tool: every block comes from the tagged allocator, whose sizes are
// int bytes.  Sizes are worked out in 64 bits first, so that a series of some 10^4 unknowns (a
// few gigabytes of matrices) is refused with a null block instead of wrapping round into a
// short block that the solvers would write past.
#pragma once

#include <cstddef>
#include <cstdint>

// The largest working set that one solution of the tool may hold: the packed stiffness and
// geometric matrices together with the solver's block.  2 GiB - 1, the largest block the
// allocator's int size can name; beyond it a solution would also run for many minutes.
constexpr std::int64_t EigenMemoryLimitBytes = 2147483647;

// Bytes of count elements of size bytes; -1 when negative or above the allocator's limit.
std::int64_t Eigen_Block_Bytes(std::int64_t count, std::int64_t size);
// Length of a packed symmetric matrix of order n: n (n + 1) / 2.
inline std::int64_t Packed_Length(std::int64_t n) { return n * (n + 1) / 2; }
// Index of entry (r, c), r <= c, of a packed symmetric matrix (upper triangle by columns).
inline std::int64_t Packed_Index(std::int64_t r, std::int64_t c) { return c * (c + 1) / 2 + r; }

// A block of count doubles from Alloc_Mem, or null (also when the size is refused).
double* Alloc_Doubles(std::int64_t count);
// Grows *block to count elements of size bytes with Realloc_Mem when *capacity is smaller and
// zeroes the new elements; 1 on success, 0 with block and capacity unchanged on failure.
int Grow_Block(void** block, int* capacity, int count, std::size_t size);
// Grows a double block held with its capacity (in doubles, 64 bits) to count doubles; the
// contents are kept, nothing is zeroed.  1 on success, 0 with block and capacity unchanged.
int Grow_Double_Block(double** block, std::int64_t* capacity, std::int64_t count);
// Releases a block of this tool (null does nothing).
void Free_Eigen_Block(void* block);
