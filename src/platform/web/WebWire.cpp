/*
 * Encodes message bodies and moves framed messages over a non-blocking socket. Incoming bytes
 * gather in one buffer, with an offset marking how much of its front is taken: receiving and
 * waiting append to it, and taking a message moves the offset on. Sending may append to it too, so
 * whole messages can be waiting after a send. Nothing here locks, so a channel needs its callers
 * to take turns.
 */
#include "platform/web/WebWire.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/base/Deadline.h"

namespace zen::wire {

BodyWriter& BodyWriter::str(std::string_view s) {
  u32(uint32_t(s.size()));
  bytes_.append(s);
  return *this;
}

bool BodyReader::take(void* out, std::size_t n) {
  // Compares with what is left rather than adding to pos_, so a huge n cannot wrap round. A
  // failure leaves pos_ in place, zeroes the output and makes every later read fail.
  if (!ok_ || body_.size() - pos_ < n) {
    ok_ = false;
    std::memset(out, 0, n);
    return false;
  }
  std::memcpy(out, body_.data() + pos_, n);
  pos_ += n;
  return true;
}

std::string BodyReader::str() {
  const uint32_t n = u32();
  // The length comes from the other side, so it is checked before any string is built: a length of
  // 1000 with 10 bytes left gives an empty string and a bad reader.
  if (!ok_ || body_.size() - pos_ < n) {
    ok_ = false;
    return {};
  }
  std::string s(body_.substr(pos_, n));
  pos_ += n;
  return s;
}

Channel::Channel(int fd) : fd_(fd) {
  if (fd_ >= 0) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
}

Channel::~Channel() {
  if (fd_ >= 0) close(fd_);
}

Channel::Io Channel::readSome(std::size_t max) {
  // What has been taken is dropped before the buffer grows, so it holds one message's worth.
  if (inStart_ > 0) {
    in_.erase(0, inStart_);
    inStart_ = 0;
  }
  std::size_t got = 0;
  char chunk[64 * 1024];
  while (got < max) {
    const ssize_t n = recv(fd_, chunk, std::min(sizeof chunk, max - got), 0);
    if (n > 0) {
      in_.append(chunk, std::size_t(n));
      got += std::size_t(n);
      continue;
    }
    // Bytes read earlier in this call stay in the buffer, so whole messages can still be taken
    // after Closed.
    if (n == 0) return Io::Closed;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return Io::Ok;
    return Io::Closed;
  }
  return Io::Ok;
}

Channel::Io Channel::receive(std::size_t maxBytes) {
  if (fd_ < 0) return Io::Closed;
  return readSome(maxBytes);
}

Channel::Io Channel::wait(int timeoutMs, std::size_t maxBytes) {
  if (fd_ < 0) return Io::Closed;
  // One deadline covers every retry, so interrupting signals do not lengthen the wait.
  const Deadline deadline(timeoutMs);
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    const int n = poll(&p, 1, deadline.msLeft());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Io::Closed;
    if (n == 0) return Io::TimedOut;
    return readSome(maxBytes);
  }
}

Channel::Io Channel::send(Kind kind, uint32_t view, std::string_view body, int timeoutMs) {
  if (fd_ < 0) return Io::Closed;
  const Header h{uint32_t(kind), view, uint32_t(body.size())};
  std::size_t sent = 0;
  const std::size_t total = sizeof h + body.size();
  const Deadline deadline(timeoutMs);
  while (sent < total) {
    iovec parts[2];
    int count = 0;
    // A send may stop anywhere, so both parts are worked out again from sent. With the 12-byte
    // header and a body of 100, sent 5 leaves 7 and 100 bytes; sent 20 leaves only the body's last
    // 92.
    if (sent < sizeof h) parts[count++] = {const_cast<char*>(reinterpret_cast<const char*>(&h)) + sent, sizeof h - sent};
    const std::size_t bodySent = sent > sizeof h ? sent - sizeof h : 0;
    if (bodySent < body.size()) parts[count++] = {const_cast<char*>(body.data()) + bodySent, body.size() - bodySent};
    msghdr m{};
    m.msg_iov = parts;
    m.msg_iovlen = std::size_t(count);
    // No SIGPIPE: the other side gone is an answer, not the end of this process.
    const ssize_t n = sendmsg(fd_, &m, MSG_NOSIGNAL);
    if (n > 0) {
      sent += std::size_t(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return Io::Closed;
    pollfd p{fd_, POLLOUT | POLLIN, 0};
    const int r = poll(&p, 1, deadline.msLeft());
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return Io::Closed;
    // Part of the message may already be out, and the other side will read whatever is sent next
    // as the rest of it.
    if (r == 0) return Io::TimedOut;
    if ((p.revents & POLLIN) && readSome(std::size_t(1) << 20) == Io::Closed) return Io::Closed;
    // With room to write still reported, the next sendmsg gives the answer instead.
    if ((p.revents & (POLLERR | POLLHUP)) && !(p.revents & POLLOUT)) return Io::Closed;
  }
  return Io::Ok;
}

void Channel::dropTaken() {
  if (inStart_ != in_.size()) return;
  in_.clear();
  inStart_ = 0;
  // A burst (a long page's text, pixels read ahead) does not stay resident.
  if (in_.capacity() > 256 * 1024) in_.shrink_to_fit();
}

std::optional<Header> Channel::front() const {
  if (in_.size() - inStart_ < sizeof(Header)) return std::nullopt;
  Header h;
  // Copied out because the offset may not be aligned for a Header.
  std::memcpy(&h, in_.data() + inStart_, sizeof h);
  return h;
}

std::optional<Message> Channel::take() {
  const std::optional<Header> h = front();
  if (!h) return std::nullopt;
  // Checked before waiting for the body, or a false size would have the buffer fill towards it.
  // The header stays at the front, so later calls fail the same way.
  if (h->size > kMaxBody) {
    broken_ = true;
    return std::nullopt;
  }
  if (in_.size() - inStart_ < sizeof(Header) + h->size) return std::nullopt;
  Message m{*h, in_.substr(inStart_ + sizeof(Header), h->size)};
  inStart_ += sizeof(Header) + h->size;
  dropTaken();
  return m;
}

Channel::Io Channel::takeBodyInto(void* out, std::size_t size, int timeoutMs) {
  auto* dst = static_cast<char*>(out);
  // Relies on front() having returned a header, and on size being that header's size: any other
  // value would put the next read in the middle of a message. kMaxBody is not applied here.
  inStart_ += sizeof(Header);
  // With size 1000 and 300 bytes buffered, 300 are copied here and 700 are read below. Buffered
  // bytes beyond size belong to the next message and stay.
  const std::size_t here = std::min(size, in_.size() - inStart_);
  std::memcpy(dst, in_.data() + inStart_, here);
  inStart_ += here;
  dropTaken();
  std::size_t got = here;
  const Deadline deadline(timeoutMs);
  // The rest goes from the socket into out, never through the buffer.
  while (got < size) {
    const ssize_t n = recv(fd_, dst + got, size - got, 0);
    if (n > 0) {
      got += std::size_t(n);
      continue;
    }
    if (n == 0) return Io::Closed;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return Io::Closed;
    pollfd p{fd_, POLLIN, 0};
    const int r = poll(&p, 1, deadline.msLeft());
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return Io::Closed;
    // The header is gone and the body partly taken, so what arrives next is not the start of a
    // message.
    if (r == 0) return Io::TimedOut;
  }
  return Io::Ok;
}

}  // namespace zen::wire
