// Fuzz target for the requests on the broker's local socket: the bytes are
// cut into pieces at points taken from the input (as a sender's writes or the
// kernel would split them) and judged after each piece, the way a waiting
// connection collects its request, then judged once more as final.
#include "rimopendingrequest.h"
#include "rimoregistrationrequest.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

using R = RimoRegistrationRequest;

void checkJudgement(const QByteArray& bytes, const R& r, bool final)
{
    check(!final || r.kind != R::Incomplete);
    if (bytes.isEmpty()) {
        check(r.kind == (final ? R::Garbage : R::Incomplete));
        return;
    }
    const auto type = uchar(bytes.at(0));
    switch (r.kind) {
    case R::Register:
        check(type == R::TypeRegister && bytes.size() >= 4);
        check(r.address == uchar(bytes.at(1)));
        check(r.port == quint16((uchar(bytes.at(2)) << 8) | uchar(bytes.at(3))));
        check(r.receiverAddresses == bytes.mid(4));
        check(r.mayGrow == !final);
        break;
    case R::Unregister:
        check(type == R::TypeUnregister && bytes.size() >= 2);
        check(r.address == uchar(bytes.at(1)));
        break;
    case R::Incomplete:
        check((type == R::TypeRegister && bytes.size() < 4) ||
              (type == R::TypeUnregister && bytes.size() < 2));
        break;
    case R::Garbage:
        check(type > R::TypeRegister || (type == R::TypeRegister && bytes.size() < 4) ||
              (type == R::TypeUnregister && bytes.size() < 2));
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // First byte: piece length; the rest: what the sender writes.
    const int piece = 1 + data[0] % 64;
    const QByteArray all(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QByteArray collected;
    R last;
    for (int at = 0; at < all.size(); at += piece) {
        // What a waiting connection keeps: never more than one request.
        const int room = rimoPendingRequest::MaxBytes - collected.size();
        collected += all.mid(at, qMin(piece, room));
        last = R::judge(collected, false);
        checkJudgement(collected, last, false);
        if (last.kind == R::Garbage || last.kind == R::Unregister ||
            collected.size() >= rimoPendingRequest::MaxBytes)
            break;
    }
    check(collected.size() <= rimoPendingRequest::MaxBytes);
    const R final = R::judge(collected, true);
    checkJudgement(collected, final, true);
    // Final judging never turns a judged request into another kind.
    if (last.kind == R::Register || last.kind == R::Unregister)
        check(final.kind == last.kind && final.address == last.address);
    return 0;
}
