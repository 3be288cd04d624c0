/*
 * Spreads numbered climbs over forked child processes and puts their result lines back in order. A
 * child plays its share and writes to its own pipe; the parent polls the pipes, files the lines by
 * number and then reaps the children. Since climbs run in the children, their changes to memory do
 * not reach the parent, just the returned text.
 */
#include "sim/sim_jobs.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace alpenglow {
namespace {

// write may take part of the data or be interrupted by a signal, so this resumes where it stopped.
bool WriteAll(int fd, const std::string& s) {
  size_t done = 0;
  while (done < s.size()) {
    const ssize_t n = write(fd, s.data() + done, s.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

// climb must return a single line, as a newline inside it would split the record. count must not
// be negative, because it is cast to an unsigned size.
SimJobsOutcome RunSimJobs(int count, int jobs, const std::function<std::string(int)>& climb) {
  SimJobsOutcome out;
  out.lines.assign(static_cast<size_t>(count), "");
  struct Child {
    pid_t pid = -1;
    int fd = -1;
    std::string buffer;
  };
  std::vector<Child> children;
  // Without the flush a child that prints could write out its own copy of text still buffered
  // here.
  std::fflush(stdout);
  std::fflush(stderr);
  for (int k = 0; k < jobs && k < count; ++k) {
    int p[2];
    if (pipe(p) != 0) {
      out.problems.push_back(std::string("cannot make a pipe: ") + std::strerror(errno));
      break;
    }
    const pid_t pid = fork();
    if (pid < 0) {
      out.problems.push_back(std::string("cannot start a job: ") + std::strerror(errno));
      close(p[0]);
      close(p[1]);
      break;
    }
    if (pid == 0) {
      close(p[0]);
      for (Child& c : children) close(c.fd);
      // A fixed stride shares out the climbs: 7 over 3 jobs gives 0, 3, 6 to the first, 1, 4 to
      // the second and 2, 5 to the third.
      for (int i = k; i < count; i += jobs) {
        // Tagged with its place: the line itself may start with anything.
        if (!WriteAll(p[1], std::to_string(i) + " " + climb(i) + "\n")) _exit(3);
      }
      close(p[1]);
      _exit(0);
    }
    // If the parent kept this write end open, the pipe would never report its end and the loop
    // below would not finish.
    close(p[1]);
    children.push_back({pid, p[0], {}});
  }
  // Read every pipe until it closes; a job that dies leaves its remaining climbs unreported.
  size_t open = children.size();
  while (open > 0) {
    std::vector<pollfd> fds;
    std::vector<size_t> which;
    for (size_t i = 0; i < children.size(); ++i) {
      if (children[i].fd >= 0) {
        fds.push_back({children[i].fd, POLLIN, 0});
        which.push_back(i);
      }
    }
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      out.problems.push_back(std::string("poll failed: ") + std::strerror(errno));
      break;
    }
    for (size_t j = 0; j < fds.size(); ++j) {
      if (fds[j].revents == 0) continue;
      Child& c = children[which[j]];
      char buf[65536];
      const ssize_t n = read(c.fd, buf, sizeof buf);
      if (n > 0) {
        c.buffer.append(buf, static_cast<size_t>(n));
        size_t nl;
        // One read can bring several lines or part of one; an unfinished rest waits in buffer. "12
        // lost" files "lost" at index 12.
        while ((nl = c.buffer.find('\n')) != std::string::npos) {
          const std::string line = c.buffer.substr(0, nl);
          c.buffer.erase(0, nl + 1);
          const size_t space = line.find(' ');
          const int index = std::atoi(line.c_str());
          if (space != std::string::npos && index >= 0 && index < count) {
            out.lines[static_cast<size_t>(index)] = line.substr(space + 1);
          }
        }
      } else if (n == 0 || errno != EINTR) {
        close(c.fd);
        c.fd = -1;
        --open;
      }
    }
  }
  // Waiting comes after reading, since a child blocked on a full pipe would not exit.
  for (Child& c : children) {
    int status = 0;
    if (waitpid(c.pid, &status, 0) < 0) {
      out.problems.push_back("lost a job");
    } else if (WIFSIGNALED(status)) {
      out.problems.push_back("a job crashed (signal " + std::to_string(WTERMSIG(status)) + ")");
    } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
      out.problems.push_back("a job failed (status " + std::to_string(WEXITSTATUS(status)) + ")");
    }
  }
  return out;
}

}  // namespace alpenglow
