// Runs the bytes as a program of stream operations, checking the stream against a plain queue.
#include "base/Error.h"
#include "core/codecs/ByteStream.h"

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <vector>

using Dorva::ByteStream;

// Drives a ByteStream and a deque with the same operations and aborts when a byte read or the
// number of bytes left differs. The first input byte goes to the stream's constructor; after that,
// each step takes an operation byte and a count byte. The stream is called before the model
// changes, so an Orrin::Error leaves the model as it was, and the check after the step then
// requires the stream to have kept its bytes too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteStream stream(size > 0 ? data[0] : 0);
    std::deque<std::uint8_t> model;
    std::size_t i = 1;
    // Gives 0 past the end, so an operation in the last byte runs with a count of 0.
    auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
    while (i < size) {
        std::uint8_t op = next();
        int count = next() * 7;
        try {
            switch (op % 6) {
                case 0: {
                    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count), op);
                    stream.WriteBytes(bytes);
                    model.insert(model.end(), bytes.begin(), bytes.end());
                    break;
                }
                case 1: {
                    std::vector<std::uint8_t> out(static_cast<std::size_t>(count));
                    int read = stream.ReadBytes(out);
                    for (int k = 0; k < read; ++k) {
                        if (out[static_cast<std::size_t>(k)] != model.front()) {
                            std::abort();
                        }
                        model.pop_front();
                    }
                    break;
                }
                case 2:
                    stream.WriteUTF(std::string(static_cast<std::size_t>(count), 'u'));
                    // The model's length prefix is two bytes, low byte first: 1785, the largest
                    // count (255 * 7), becomes 0xF9 then 0x06.
                    model.push_back(static_cast<std::uint8_t>(count & 0xFF));
                    model.push_back(static_cast<std::uint8_t>(count >> 8));
                    model.insert(model.end(), static_cast<std::size_t>(count), 'u');
                    break;
                case 3:
                    stream.Skip(count);
                    model.erase(model.begin(),
                                model.begin() + std::min<std::size_t>(
                                                    model.size(), static_cast<std::size_t>(count)));
                    break;
                case 4: {
                    std::int64_t value = stream.ReadLong();
                    (void)value;
                    // Reached only when ReadLong returned; with fewer than eight bytes in the
                    // model it has to throw, or this range would run past the end.
                    model.erase(model.begin(), model.begin() + 8);
                    break;
                }
                default:
                    stream.ReadUTF();
                    return 0;  // the model does not follow string reads
            }
        } catch (const Orrin::Error&) {
        }
        if (static_cast<std::size_t>(stream.bytesAvailable()) != model.size()) {
            std::abort();
        }
    }
    return 0;
}
