// Long texts in record files: the "TXB" block of pieces between 0xAE and 0xAF.
#include "base/long_text_blocks.h"

#include <cstdlib>
#include <cstring>

#include "base/text_services.h"

namespace {

const int kLineEndByte = 0x01;

}  // namespace

void Write_Text_Block(FILE* stream, const char* text) {
    if (stream == nullptr) return;
    const size_t length = text != nullptr ? std::strlen(text) : 0;
    std::fprintf(stream, "TXB%d\n", static_cast<int>(length));
    for (size_t at = 0; at < length; at += TEXT_BLOCK_PIECE) {
        std::fputc(0xAE, stream);
        for (size_t k = at; k < length && k < at + TEXT_BLOCK_PIECE; ++k)
            std::fputc(text[k] == '\n' ? kLineEndByte : static_cast<unsigned char>(text[k]), stream);
        std::fputs("\xAF\n", stream);
    }
}

char* Read_Text_Block(FILE* stream) {
    if (stream == nullptr) return nullptr;
    int c;
    do c = std::fgetc(stream);
    while (c == ' ' || c == '\n');
    if (c != 'T') return nullptr;
    int length = 0;
    if (std::fscanf(stream, "XB%d", &length) != 1 || length <= 0) return nullptr;
    char* text = static_cast<char*>(std::calloc(static_cast<size_t>(length) + 1, 1));
    if (text == nullptr) return nullptr;
    int used = 0;
    char piece[256];
    for (int k = 0; k < TEXT_BLOCK_MAX_PIECES && used < length; ++k) {
        const int n = Read_Quoted_Text(stream, piece);
        if (n < 0) break;
        // A damaged file may announce less than its pieces hold: never more than the length.
        for (int i = 0; i < n && used < length; ++i)
            text[used++] = piece[i] == kLineEndByte ? '\n' : piece[i];
    }
    text[used] = '\0';
    if (text[0] == '\0') {
        // No piece followed the head: there is no text (an empty one would be written back as
        // "TXB0" and so read as none).
        std::free(text);
        return nullptr;
    }
    return text;
}

char* Copy_Text_Block(const char* text, int n) {
    if (n < 0 || (text == nullptr && n < 1)) return nullptr;
    char* copy = static_cast<char*>(std::calloc(static_cast<size_t>(n) + 1, 1));
    if (copy == nullptr) return nullptr;
    if (text == nullptr)
        copy[0] = '\n';
    else
        std::strncpy(copy, text, static_cast<size_t>(n));
    return copy;
}

int Get_Text_Block_Size(const char* text) { return text != nullptr ? static_cast<int>(std::strlen(text)) + 1 : 0; }

char* Free_Text_Block(char* text) {
    std::free(text);
    return nullptr;
}
