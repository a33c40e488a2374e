/*
 * Runs the real server binary as a child process with its database in a fresh temporary directory.
 * Spawn forks, points the child's stdout at a pipe, and blocks until the first line arrives; the
 * lobby and room ports are parsed from that line. Kill and Restart reuse the stored arguments, so
 * a restarted server opens the same database. Admin runs the binary again through the shell
 * against that database. The destructor stops the child and deletes the directory.
 */
#include "ServerProcess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace servertest {

std::string ServerBinary() { return MORVANE_SERVER_BIN; }

namespace {
// The pointers refer into `args`' own buffers, so `args` must outlive the result. The trailing
// null is the terminator execv requires.
std::vector<char*> Argv(std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}
} // namespace

ServerProcess::ServerProcess(std::vector<std::string> extra, std::vector<std::string> env) : env_(std::move(env))
{
    // mkdtemp rewrites the XXXXXX in place, which is why the template is a writable array and not
    // a literal pointer.
    char tmpl[] = "/tmp/morvane-server-test-XXXXXX";
    dir_ = mkdtemp(tmpl);
    db_ = dir_ + "/morvane.db";
    // Port 0 lets the kernel choose free ports. The real ones are learned from the server's first
    // stdout line.
    args_ = {ServerBinary(), "--db", db_, "--lobby-port", "0", "--room-port-base", "0",
             "--hash-cost", "test", "--quiet", "--robots", "0"};
    args_.insert(args_.end(), extra.begin(), extra.end());
    Spawn();
}

// Clearing the ports makes Started() false until the next Spawn reads a new line.
void ServerProcess::Kill()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    lobbyPort_ = 0;
    roomPorts_.clear();
}

bool ServerProcess::Restart()
{
    Kill();
    Spawn();
    return Started();
}

void ServerProcess::Spawn()
{
    // The child hands pointers into these strings to putenv and execv, so it works on copies and
    // leaves the members untouched.
    std::vector<std::string> args = args_;
    std::vector<std::string> env = env_;
    int out[2];
    if (pipe(out) != 0)
        return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        for (std::string& e : env)
            putenv(e.data());
        std::vector<char*> argv = Argv(args);
        execv(argv[0], argv.data());
        // Reached only when execv fails. The parent then reads end-of-file, and the ports stay 0.
        _exit(127);
    }
    close(out[1]);
    FILE* f = fdopen(out[0], "r");
    char line[1024];
    if (f && std::fgets(line, sizeof line, f)) {
        // listening lobby=P rooms=P,P,...
        std::string text(line);
        const size_t lobby = text.find("lobby="), rooms = text.find("rooms=");
        if (lobby != std::string::npos && rooms != std::string::npos) {
            // std::stoi stops at the first non-digit, so the space before "rooms=" ends the
            // number.
            lobbyPort_ = static_cast<uint16_t>(std::stoi(text.substr(lobby + 6)));
            std::stringstream list(text.substr(rooms + 6));
            std::string port;
            // The last item still carries the trailing newline, which std::stoi ignores.
            while (std::getline(list, port, ','))
                roomPorts_.push_back(static_cast<uint16_t>(std::stoi(port)));
        }
    }
    if (f)
        std::fclose(f);
}

ServerProcess::~ServerProcess()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    // Uses the error_code overload so a failed cleanup cannot throw from the destructor.
    std::filesystem::remove_all(dir_, ec);
}

// With WNOHANG, waitpid returns 0 only while the child has not yet exited.
bool ServerProcess::Alive() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

int ServerProcess::Admin(const std::vector<std::string>& args, std::string* out) const
{
    // Each argument is wrapped in single quotes for the shell. Only stdout is captured; the exit
    // code is -1 when popen fails or the child ends abnormally.
    std::string command = ServerBinary() + " --hash-cost test --db '" + db_ + "'";
    for (const std::string& a : args)
        command += " '" + a + "'";
    FILE* p = popen(command.c_str(), "r");
    if (!p)
        return -1;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        if (out)
            out->append(buf, n);
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace servertest
