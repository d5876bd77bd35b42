// Counting allocator: never returns null for a requested block; ends the program with exit
// code 0 and the message "Speicher nicht aussreichend!" when memory runs out.
// State: AllocationCounter (live blocks) and AllocationMargin (bytes added to every block).
#include "base/counting_allocator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/memory_blocks.h"
#include "base/message_output.h"

namespace {

int AllocationCounter = 0;
int AllocationMargin = 0;

[[noreturn]] void Out_Of_Memory() {
    // Emit_Message allocates its own buffer through this allocator: when that fails too, the
    // second entry skips it and the console is the last place the text can go.
    static bool ending = false;
    if (!ending) {
        ending = true;
        Emit_Message("Speicher nicht aussreichend!");
    }
    std::fputs("Speicher nicht aussreichend!\n", stderr);
    // std::exit flushes and closes every open stream, so no file is left half written.
    std::exit(0);
}

}  // namespace

void Reset_Allocation_Counter(void) { AllocationCounter = 0; }
int Get_Allocation_Counter(void) { return AllocationCounter; }

int Set_Allocation_Margin(int n) {
    AllocationMargin = n < 0 ? 0 : n;
    return AllocationMargin;
}

void* Check_Alloc_Or_Exit(void* pointer) {
    if (pointer == nullptr) Out_Of_Memory();
    return pointer;
}

void* Realloc_Or_Exit(void* block, int n, int zero_fill) {
    long total = static_cast<long>(n) + AllocationMargin;
    if (total <= 0) return nullptr;
    if (total > 0x7FFFFFFF) Out_Of_Memory();
    void* result = Realloc_Mem(MEM_HERE, block, static_cast<int>(total));
    if (result == nullptr) Out_Of_Memory();
    if (zero_fill) std::memset(result, 0, static_cast<std::size_t>(total));
    if (block == nullptr) ++AllocationCounter;
    return result;
}

void* Calloc_Or_Exit(int n) { return Realloc_Or_Exit(nullptr, n, 1); }

char* Strdup_Counted(const char* text) {
    if (text == nullptr) return nullptr;
    char* copy = Strdup_Mem(MEM_HERE, text);
    if (copy == nullptr) Out_Of_Memory();
    ++AllocationCounter;
    return copy;
}

double* Store_Double_Array_Copy(int n, double** block, const double* source) {
    if (block == nullptr) return nullptr;
    if (n <= 0) {
        void* resized = Realloc_Or_Exit(*block, 0, 0);
        if (resized != nullptr) *block = static_cast<double*>(resized);
        return static_cast<double*>(resized);
    }
    long bytes = static_cast<long>(n) * static_cast<long>(sizeof(double));
    if (bytes > 0x7FFFFFFF) Out_Of_Memory();
    *block = static_cast<double*>(Realloc_Or_Exit(*block, static_cast<int>(bytes), 0));
    if (source != nullptr) std::memcpy(*block, source, static_cast<std::size_t>(bytes));
    return *block;
}

double** Alloc_Double_Matrix(double** block, int rows, int columns) {
    if (rows <= 0 || columns <= 0) return nullptr;
    long bytes = static_cast<long>(rows) * static_cast<long>(sizeof(double*)) +
                 static_cast<long>(rows) * columns * static_cast<long>(sizeof(double));
    if (bytes > 0x7FFFFFFF) Out_Of_Memory();
    auto** table = static_cast<double**>(Realloc_Or_Exit(block, static_cast<int>(bytes), 0));
    auto* first = reinterpret_cast<double*>(table + rows);
    for (int i = 0; i < rows; ++i) table[i] = first + static_cast<long>(i) * columns;
    return table;
}

void Free_And_Null(void** block) {
    if (block == nullptr || *block == nullptr) return;
    Free_Mem(MEM_HERE, *block);
    --AllocationCounter;
    *block = nullptr;
}
