/*
 * Puts a server under load from many TLS clients and measures how long it takes to answer their
 * moves. runLoad spreads the clients over worker threads, each with its own io_context, and lets
 * them enter one after another on each worker. Once everyone is in, the clients start moving, and
 * replies that come during the measuring window add their latency to their worker's list. The
 * lists are merged after the threads have been joined, so they need no lock.
 */
#include "Load.h"

#include <utility>  // Asio 1.22 uses it without including it.

#include <openssl/ssl.h>

#include <algorithm>
#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

#include "base/Amf3.h"
#include "base/Value.h"

namespace zumel::bench {
namespace {

using asio::ip::tcp;
using Stream = asio::ssl::stream<tcp::socket>;
using Clock = std::chrono::steady_clock;

// The clients read frames by their lengths alone, and tell the reply to a move, ["move", 1], by
// its bytes: the load must not spend its time decoding what the server broadcasts.
const std::string moveReply = amf3::encode(Value::array({"move", 1}));

// The one state that clients on different threads share, hence the atomics; the options are only
// read.
struct Shared {
  const LoadOptions& options;
  std::atomic<int> entered = 0;
  std::atomic<bool> measuring = false;
};

// Its handlers run on its worker's single thread, so its members need no lock. They capture this,
// so a client must stay at one address while operations are pending.
class Client {
 public:
  Client(asio::io_context& io, asio::ssl::context& tls, Shared& shared, std::string name,
         std::vector<double>& latencies)
      : stream_(io, tls),
        timer_(io),
        shared_(shared),
        name_(std::move(name)),
        latencies_(latencies),
        random_(std::hash<std::string>()(name_)) {}

  // Logs in the next one: the server lets only a few logins from one address wait at once.
  std::function<void()> onEntered;

  // Connects, shakes hands, starts reading and then logs in, or counts as entered at once if logIn
  // is off. An error ends the chain silently: the client never enters, and those waiting behind it
  // on the same worker never start.
  void start(const tcp::endpoint& endpoint) {
    stream_.lowest_layer().async_connect(endpoint, [this](std::error_code error) {
      if (error) return;
      stream_.lowest_layer().set_option(tcp::no_delay(true));
      stream_.async_handshake(asio::ssl::stream_base::client, [this](std::error_code error) {
        if (error) return;
        read();
        if (!shared_.options.logIn) return enter();
        send(Channel::World, Value::array({"login", name_, "pw"}));
      });
    });
  }

  // Once everyone is in.
  void go() {
    // Without a period the next move waits for the reply to the last. With one, a random first
    // delay below the period keeps the clients from moving in step.
    if (shared_.options.periodMs == 0) return move();
    timer_.expires_after(std::chrono::milliseconds(random_() % shared_.options.periodMs));
    tick();
  }

 private:
  void enter() {
    inScene_ = true;
    ++shared_.entered;
    if (onEntered) onEntered();
  }

  void tick() {
    timer_.async_wait([this](std::error_code error) {
      if (error) return;
      move();
      // Counted from the planned expiry, not from now, so delays do not add up: with a period of
      // 100 ms, a tick that runs 3 ms late is still followed by one 97 ms later.
      timer_.expires_at(timer_.expiry() + std::chrono::milliseconds(shared_.options.periodMs));
      tick();
    });
  }

  void move() {
    constexpr double left = 0, right = 900, bottom = 50, top = 118;
    const double step = shared_.options.step;
    // The first move, while x is still -1, goes to a random point, and with a step of 0 so do the
    // rest. Otherwise the position drifts and is held to the bounds: from x 895 a draw of 8 ends
    // at 900.
    if (step == 0 || at_.x < 0) {
      at_ = {std::uniform_real_distribution(left, right)(random_),
             std::uniform_real_distribution(bottom, top)(random_)};
    } else {
      std::uniform_real_distribution<double> by(-step, step);
      at_ = {std::clamp(at_.x + by(random_), left, right),
             std::clamp(at_.y + by(random_), bottom, top)};
    }
    // Timed before queuing, so a latency includes any wait behind an earlier write.
    sent_.push_back(Clock::now());
    send(Channel::Scene, Value::array({"move", at_.x, at_.y}));
  }

  void send(Channel channel, const Value& message) {
    // Asio allows one async_write at a time on a stream. A non-empty writing_ means one is under
    // way, and its completion will pick up what is added to waiting_.
    const bool idle = writing_.empty();
    waiting_ += Frame{channel, amf3::encode(message)}.bytes();
    if (idle) write();
  }

  void write() {
    // Takes all that has gathered as one write. writing_ must stay untouched until the write
    // completes, and becomes empty again when nothing is waiting, which marks the stream as idle.
    writing_ = std::exchange(waiting_, {});
    if (writing_.empty()) return;
    asio::async_write(stream_, asio::buffer(writing_), [this](std::error_code error, size_t) {
      if (!error) write();
    });
  }

  void read() {
    stream_.async_read_some(asio::buffer(buffer_), [this](std::error_code error, size_t size) {
      if (error) return;
      received_.append(buffer_.data(), size);
      size_t at = 0;
      while (received_.size() - at >= Frame::headerSize) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(received_.data() + at);
        // The length is big-endian and leaves out the header: bytes 0, 0, 1, 2 give 258. A frame
        // not yet complete stays in received_ for the next read.
        const size_t length =
            (size_t{bytes[0]} << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
        if (received_.size() - at < Frame::headerSize + length) break;
        frame(std::string_view(received_).substr(at + Frame::headerSize, length));
        at += Frame::headerSize + length;
      }
      // Erased once after the loop, since the payloads passed to frame are views into this string.
      received_.erase(0, at);
      read();
    });
  }

  void frame(std::string_view payload) {
    if (payload.starts_with(moveReply)) {
      if (sent_.empty()) return;
      if (shared_.measuring) {
        latencies_.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - sent_.front()).count());
      }
      // Popped outside the measuring window too, or later replies would be matched with the times
      // of older moves.
      sent_.pop_front();
      if (shared_.options.periodMs == 0) move();
      return;
    }
    // Once in the scene, other frames are dropped without being searched. Before that, the message
    // names are looked for in the raw bytes, again without decoding.
    if (inScene_) return;
    if (payload.find("onCreate") != std::string_view::npos) {
      send(Channel::World, Value::array({"create", name_, 1}));
    } else if (payload.find("onEnterScene") != std::string_view::npos) {
      enter();
    }
  }

  Stream stream_;
  asio::steady_timer timer_;
  Shared& shared_;
  std::string name_;
  std::vector<double>& latencies_;
  std::mt19937 random_;
  bool inScene_ = false;
  struct {
    double x = -1, y = -1;
  } at_;
  std::deque<Clock::time_point> sent_;  // Of the moves not yet answered, which come in order.
  std::array<char, 65536> buffer_{};
  std::string received_, writing_, waiting_;
};

}  // namespace

// Expects at least one thread. If some client has not entered within 60 seconds, nothing is
// measured and the result keeps its defaults, with no moves answered.
LoadResult runLoad(const Endpoint& endpoint, const LoadOptions& options) {
  Shared shared{options};
  // The load is on loopback, against a server that this process started: whose certificate it is
  // does not matter here.
  asio::ssl::context tls(asio::ssl::context::tls_client);
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_3_VERSION);
  const tcp::endpoint to(asio::ip::make_address(endpoint.host),
                         static_cast<unsigned short>(std::stoi(endpoint.port)));

  // io is declared first and so destroyed last, after the clients whose streams and timers belong
  // to it.
  struct Worker {
    asio::io_context io{1};
    std::vector<std::unique_ptr<Client>> clients;
    std::vector<double> latencies;
    std::thread thread;
  };
  // Sized once and never grown, because clients and threads keep references into its elements.
  std::vector<Worker> workers(options.threads);
  for (int i = 0; i < options.clients; ++i) {
    Worker& worker = workers[i % options.threads];
    worker.clients.push_back(std::make_unique<Client>(worker.io, tls, shared,
                                                      "p" + std::to_string(i), worker.latencies));
  }
  for (Worker& worker : workers) {
    // Each client starts the next of its worker, so a worker has at most one login under way. This
    // is wired up before the threads run.
    for (size_t i = 0; i + 1 < worker.clients.size(); ++i) {
      worker.clients[i]->onEntered = [next = worker.clients[i + 1].get(), to] { next->start(to); };
    }
    if (!worker.clients.empty()) worker.clients.front()->start(to);
  }
  for (Worker& worker : workers) {
    worker.thread = std::thread([&worker] {
      // Keeps run from returning when no operation is pending, so that work posted later is still
      // carried out.
      const auto work = asio::make_work_guard(worker.io);
      worker.io.run();
    });
  }

  const auto deadline = Clock::now() + std::chrono::seconds(60);
  while (shared.entered < options.clients && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const bool allIn = shared.entered == options.clients;
  double cpuSpent = 0;
  if (allIn) {
    for (Worker& worker : workers) {
      // Posted so that go runs on the thread that owns the clients.
      asio::post(worker.io, [&worker] {
        for (auto& client : worker.clients) client->go();
      });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // Settle.
    const double cpuBefore = options.serverCpuSeconds ? options.serverCpuSeconds() : 0;
    shared.measuring = true;
    std::this_thread::sleep_for(std::chrono::seconds(options.seconds));
    shared.measuring = false;
    cpuSpent = options.serverCpuSeconds ? options.serverCpuSeconds() - cpuBefore : 0;
  }
  for (Worker& worker : workers) {
    worker.io.stop();
    worker.thread.join();
  }

  std::vector<double> latencies;
  for (const Worker& worker : workers) {
    latencies.insert(latencies.end(), worker.latencies.begin(), worker.latencies.end());
  }
  LoadResult result;
  result.answered = latencies.size();
  if (!allIn || latencies.empty()) return result;
  std::ranges::sort(latencies);
  result.requestsPerSecond = static_cast<double>(latencies.size()) / options.seconds;
  // Indexes into the sorted list: of 1000 latencies, the median is number 500 and the 99th
  // percentile number 990, counted from 0.
  result.medianMs = latencies[latencies.size() / 2];
  result.p99Ms = latencies[latencies.size() * 99 / 100];
  // CPU time per reply: 2 seconds over 100000 replies is 20 microseconds.
  result.serverCpuUs = cpuSpent * 1e6 / static_cast<double>(latencies.size());
  return result;
}

}  // namespace zumel::bench
