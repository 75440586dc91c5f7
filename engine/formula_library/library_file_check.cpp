// The library file checked against its own ELF headers before dlopen: a
// copy cut short leaves segments that end beyond the file, and the loader
// maps them anyway and dies with SIGBUS on the first page it touches.
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/formula_library/formula_library.hpp"
#include "engine/messages/messages.hpp"
#include "engine/settings/file_io.hpp"

namespace tanikon {

namespace {

#if __SIZEOF_POINTER__ == 8
using Ehdr = Elf64_Ehdr;
using Phdr = Elf64_Phdr;
constexpr unsigned char kClass = ELFCLASS64;
#else
using Ehdr = Elf32_Ehdr;
using Phdr = Elf32_Phdr;
constexpr unsigned char kClass = ELFCLASS32;
#endif

bool ReadAt(int fd, void* buffer, std::size_t size, off_t offset) {
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        ssize_t n = ::pread(fd, out, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        out += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

#if defined(__x86_64__)
constexpr unsigned kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr unsigned kMachine = EM_386;
#else
constexpr unsigned kMachine = 0;  // not checked
#endif

std::string MachineName(unsigned machine) {
    switch (machine) {
        case EM_X86_64: return "x86-64";
        case EM_386: return "Intel 80386";
        case EM_AARCH64: return "AArch64";
        case EM_ARM: return "ARM";
        case EM_RISCV: return "RISC-V";
        case EM_PPC64: return "PowerPC 64";
        case EM_PPC: return "PowerPC";
        case EM_S390: return "IBM S/390";
        case EM_MIPS: return "MIPS";
        case EM_SPARCV9: return "SPARC V9";
        case 258: return "LoongArch";
        default: return "ELF machine " + std::to_string(machine);
    }
}

std::string Bits(unsigned char elfClass) {
    return elfClass == ELFCLASS32 ? "32ビット" : elfClass == ELFCLASS64 ? "64ビット" : "?ビット";
}

// A 16-bit field of the ELF header in the file's own byte order; the type
// and the machine lie at the same offsets in both classes.
unsigned HalfAt(const unsigned char* header, std::size_t offset) {
    const unsigned first = header[offset], second = header[offset + 1];
    return header[EI_DATA] == ELFDATA2MSB ? (first << 8) | second : first | (second << 8);
}

// Why a file with an ELF header is no library for this program: for
// another class or machine (named from the header), or no shared object.
std::string ForeignElfReason(const unsigned char* header) {
    const unsigned char elfClass = header[EI_CLASS];
    const unsigned machine = HalfAt(header, offsetof(Elf32_Ehdr, e_machine));
    const bool ownOrder = header[EI_DATA] == (std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB);
    if (elfClass != kClass || !ownOrder || (kMachine != 0 && machine != kMachine))
        return messages::LibraryForAnotherMachine(Bits(elfClass) + " " + MachineName(machine),
                                                  Bits(kClass) + " " + MachineName(kMachine));
    switch (HalfAt(header, offsetof(Elf32_Ehdr, e_type))) {
        case ET_DYN: return {};
        case ET_EXEC: return std::string(messages::kLibraryIsExecutable);
        case ET_REL: return std::string(messages::kLibraryIsObjectFile);
        default: return std::string(messages::kLibraryWrongClass);
    }
}

// Whether [offset, offset + size) lies inside a file of fileSize bytes.
bool Inside(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
    return offset <= fileSize && size <= fileSize - offset;
}

}  // namespace

std::string CheckLibraryFile(const std::string& path) {
    // O_NONBLOCK: opening a FIFO would wait for a writer for good.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? std::string(messages::kLibraryMissing) : SystemReason(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status;
    if (::fstat(fd, &status) != 0) return SystemReason(errno);
    if (!S_ISREG(status.st_mode)) return std::string(messages::kNotRegularFile);
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);

    Ehdr header;
    if (!ReadAt(fd, &header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return fileSize < sizeof header && fileSize >= SELFMAG &&
                       std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0
                   ? std::string(messages::kLibraryTruncated)
                   : std::string(messages::kLibraryNotElf);
    if (std::string foreign = ForeignElfReason(reinterpret_cast<const unsigned char*>(&header)); !foreign.empty()) return foreign;
    if (header.e_phentsize != sizeof(Phdr)) return std::string(messages::kLibraryWrongClass);

    const std::uint64_t tableSize = std::uint64_t{header.e_phnum} * sizeof(Phdr);
    if (!Inside(header.e_phoff, tableSize, fileSize)) return std::string(messages::kLibraryTruncated);
    if (header.e_shoff != 0 &&
        !Inside(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize, fileSize))
        return std::string(messages::kLibraryTruncated);
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        Phdr segment;
        if (!ReadAt(fd, &segment, sizeof segment, static_cast<off_t>(header.e_phoff + i * sizeof(Phdr))))
            return std::string(messages::kLibraryTruncated);
        if (segment.p_filesz != 0 && !Inside(segment.p_offset, segment.p_filesz, fileSize))
            return std::string(messages::kLibraryTruncated);
    }
    return {};
}

}  // namespace tanikon
