#include "calc/part_pool.h"

#include <pthread.h>

#include <atomic>
#include <bit>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace yagi::calc {

namespace {

void relax() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#endif
}

// Idle helpers poll this long for the next job before they sleep: the gaps between the
// parallel phases of one analysis, and between analyses run back to back, are shorter.
constexpr auto kPollTime = std::chrono::microseconds(100);
// A job posted to the helpers: its generation and how many of them take part, in one word.
constexpr int kHelperBits = 8;
// A job is cut into one run of consecutive parts per thread taking part, flagged in one
// 32-bit mask: at most 32 threads (the caller and 31 helpers).
constexpr int kMaxRuns = 32;
constexpr int kMaxHelpers = kMaxRuns - 1;

// Spins until done() holds, yielding the processor once the wait grows long (a helper may
// have been descheduled on a loaded machine).
template <class Done>
void waitUntil(Done done) {
  for (int spin = 0; !done(); ++spin) {
    if (spin < 4096)
      relax();
    else
      std::this_thread::yield();
  }
}

// The parts of a job are cut into runs of consecutive parts, one per thread taking part,
// and the runs are claimed from one word holding the job's generation (high half) and a
// flag for each run not yet claimed (low half). Each thread asks first for the run of its
// own place (the caller 0, helper h h + 1), so that from one analysis to the next the same
// thread works on the same elements and finds their memory in its own cache; it then helps
// with the runs still unclaimed. A helper that comes late to a job, after the caller has
// moved on, finds another generation there and claims nothing, so the caller never waits
// for helpers that got no part.
class PartPool {
 public:
  bool run(int count, int helpers, const std::function<void(int)>& part) {
    std::unique_lock<std::mutex> caller(run_, std::try_to_lock);
    if (!caller.owns_lock()) return false;
    helpers = std::min(helpers, kMaxHelpers);
    want(helpers);
    part_ = &part;
    count_ = count;
    done_.store(0, std::memory_order_relaxed);
    failed_ = count;
    error_ = nullptr;
    runs_ = std::min(helpers + 1, count);
    ++generation_;
    const std::uint32_t all =
        runs_ >= kMaxRuns ? ~std::uint32_t{0} : (std::uint32_t{1} << runs_) - 1;
    unclaimed_.store(generation_ << 32 | all);
    post(generation_ << kHelperBits | static_cast<std::uint64_t>(helpers));
    takeParts(generation_, 0);
    waitUntil([&] { return done_.load(std::memory_order_acquire) == count_; });
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    return true;
  }

  // Has the pool grow to this many helpers without waiting for them: the caller starts
  // one, each new helper the next, and a job already posted is taken up by those that
  // arrive while it runs.
  void want(int helpers) {
    int wanted = wanted_.load();
    while (wanted < helpers && !wanted_.compare_exchange_weak(wanted, helpers)) {
    }
    startOne();
  }

  int threads() const { return started_.load(); }

 private:
  void startOne() {
    int started = started_.load();
    do {
      if (started >= wanted_.load()) return;
    } while (!started_.compare_exchange_weak(started, started + 1));
    try {
      std::thread(&PartPool::serve, this, started).detach();
    } catch (const std::system_error&) {
      // No more threads to be had: the jobs run on those there are.
      started_.fetch_sub(1);
      wanted_.store(started_.load());
    }
  }

  void post(std::uint64_t job) {
    posted_.store(job);
    if (sleepers_.load() > 0) {
      const std::lock_guard<std::mutex> lock(sleep_);
      wake_.notify_all();
    }
  }

  // A helper's life: wait for a job, and take its parts if it is one of the job's helpers.
  // The pool is never destroyed, so neither is anything a helper touches, and sleeping
  // helpers do not keep the process from ending.
  void serve(int index) {
    startOne();
    // Generation 0 is none: a new helper looks at the job last posted, and finds nothing
    // left to claim if it is over.
    std::uint64_t seen = 0;
    for (;;) {
      seen = awaitJob(seen);
      if (index < static_cast<int>(seen & ((1u << kHelperBits) - 1)))
        takeParts(seen >> kHelperBits, index + 1);
    }
  }

  std::uint64_t awaitJob(std::uint64_t seen) {
    const auto start = std::chrono::steady_clock::now();
    for (int spin = 1;; ++spin) {
      const std::uint64_t job = posted_.load(std::memory_order_acquire);
      if (job != seen) return job;
      relax();
      if (spin % 256 == 0 && std::chrono::steady_clock::now() - start > kPollTime) break;
    }
    std::unique_lock<std::mutex> lock(sleep_);
    sleepers_.fetch_add(1);
    wake_.wait(lock, [&] { return posted_.load() != seen; });
    sleepers_.fetch_sub(1);
    return posted_.load(std::memory_order_acquire);
  }

  // Claims a run of the given job, its own place's first, or returns -1 when it has none
  // left or is over. The job cannot end while a claimed run goes on, so part_, count_ and
  // runs_ stay its own till then.
  int claim(std::uint64_t generation, int place) {
    std::uint64_t word = unclaimed_.load(std::memory_order_acquire);
    for (;;) {
      const auto flags = static_cast<std::uint32_t>(word);
      if (word >> 32 != (generation & 0xffffffffu) || flags == 0) return -1;
      const int run = place < kMaxRuns && (flags >> place & 1u) ? place : std::countr_zero(flags);
      if (unclaimed_.compare_exchange_weak(word, word & ~(std::uint64_t{1} << run),
                                           std::memory_order_acq_rel))
        return run;
    }
  }

  void takeParts(std::uint64_t generation, int place) {
    for (int run; (run = claim(generation, place)) >= 0;) {
      // Runs differ in length by one part at most, the longer ones first.
      const int base = count_ / runs_, longer = count_ % runs_;
      const int first = run * base + std::min(run, longer);
      const int last = first + base + (run < longer ? 1 : 0);
      for (int k = first; k < last; ++k) {
        try {
          (*part_)(k);
        } catch (...) {
          const std::lock_guard<std::mutex> lock(errorLock_);
          if (k < failed_) {
            failed_ = k;
            error_ = std::current_exception();
          }
        }
      }
      done_.fetch_add(last - first, std::memory_order_release);
    }
  }

  std::mutex run_;  // held by the caller whose job the pool runs
  std::atomic<int> wanted_{0}, started_{0};
  std::uint64_t generation_ = 0;
  // The job, written before it is posted and read by whoever has claimed one of its parts.
  const std::function<void(int)>* part_ = nullptr;
  int count_ = 0;
  int runs_ = 1;
  alignas(64) std::atomic<std::uint64_t> unclaimed_{0};
  alignas(64) std::atomic<int> done_{0};
  alignas(64) std::atomic<std::uint64_t> posted_{0};
  std::atomic<int> sleepers_{0};
  std::mutex sleep_;
  std::condition_variable wake_;
  std::mutex errorLock_;
  int failed_ = 0;
  std::exception_ptr error_;
};

// The pool belongs to the process that started it: a child of fork() has none of its
// threads and starts a pool of its own (the parent's is left as it was in memory).
std::mutex gCreation;
std::atomic<PartPool*> gPool{nullptr};

void lockCreation() { gCreation.lock(); }
void unlockCreation() { gCreation.unlock(); }
void forgetPool() {
  gPool.store(nullptr);
  gCreation.unlock();
}

PartPool& pool() {
  if (PartPool* p = gPool.load(std::memory_order_acquire)) return *p;
  const std::lock_guard<std::mutex> lock(gCreation);
  static const bool watchingForks = pthread_atfork(lockCreation, unlockCreation, forgetPool) == 0;
  (void)watchingForks;
  PartPool* p = gPool.load(std::memory_order_relaxed);
  if (!p) {
    p = new PartPool;  // never deleted: helpers may still be waiting at exit
    gPool.store(p, std::memory_order_release);
  }
  return *p;
}

}  // namespace

bool runOnPool(int count, int helpers, const std::function<void(int)>& part) {
  return pool().run(count, helpers, part);
}

void preparePool(int helpers) { pool().want(std::min(helpers, kMaxHelpers)); }

int poolThreads() { return pool().threads(); }

}  // namespace yagi::calc
