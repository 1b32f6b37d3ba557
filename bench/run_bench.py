#!/usr/bin/env python3
"""Measures the conversion engine on generated inputs, in one sitting, against two yardsticks:
a plain copy of the same bytes (cat), the fastest any conversion can be, and the conversion as
first designed (baseline_convert), which reads the table file again for every record.

    run_bench.py BIN_DIR BENCH_DIR WORK_DIR OUT_DIR [--quick] [--sections NAME,...]

BIN_DIR holds orvane-convert, BENCH_DIR sif_gen and baseline_convert. Inputs and outputs go to
WORK_DIR (several GB; removed as the sections end). OUT_DIR receives results.md, sweep.dat and
bench.png; --sections runs only the sections named (throughput, batch, tables, memory,
sweep), and writes results-SECTIONS.md instead. Times are medians of runs that alternate between the programs compared, so that a
change in the machine's load falls on all of them alike.
"""
import os
import shutil
import statistics
import subprocess
import sys
import time

MB = 1_000_000


class Bench:
    def __init__(self, bin_dir, bench_dir, work, out, quick):
        self.convert = os.path.join(bin_dir, "orvane-convert")
        self.gen = os.path.join(bench_dir, "sif_gen")
        self.baseline = os.path.join(bench_dir, "baseline_convert")
        self.work = work
        self.out = out
        self.quick = quick
        self.lines = []
        self.failures = []
        os.makedirs(work, exist_ok=True)
        os.makedirs(out, exist_ok=True)

    # --- running programs -------------------------------------------------------------------

    @staticmethod
    def run(cmd, stdout_path=None):
        """Runs cmd; returns (seconds, peak resident MB, exit status, standard error, CPU seconds)."""
        out = open(stdout_path, "wb") if stdout_path else subprocess.DEVNULL
        start = time.perf_counter()
        proc = subprocess.Popen(cmd, stdout=out, stderr=subprocess.PIPE)
        err = proc.stderr.read()
        _, status, usage = os.wait4(proc.pid, 0)
        seconds = time.perf_counter() - start
        proc.returncode = os.waitstatus_to_exitcode(status)
        proc.stderr.close()
        if stdout_path:
            out.close()
        return (seconds, usage.ru_maxrss / 1024.0, proc.returncode, err.decode(errors="replace"),
                usage.ru_utime + usage.ru_stime)

    def gen_file(self, *args):
        subprocess.run([self.gen, *map(str, args)], check=True)

    def engine_cmd(self, table, *sources):
        return [self.convert, "--data", table, "-q", *sources]

    @staticmethod
    def output_of(source):
        folder, name = os.path.split(source)
        return os.path.join(folder, name.upper().replace(".SIF", "(Converted).SIF"))

    def alternate(self, commands, repeats):
        """commands: name -> (cmd, stdout path[, output path]). Returns name -> (median seconds,
        max MB, median CPU seconds, least seconds). The output of the run before (the stdout file, or the
        output path given) is removed before each run, outside its time, so that every program
        writes a new file and none pays for freeing the last run's."""
        times = {name: [] for name in commands}
        cpu = {name: [] for name in commands}
        memory = {name: 0.0 for name in commands}
        for _ in range(repeats):
            for name, (cmd, stdout_path, *output) in commands.items():
                for old in [stdout_path, *output]:
                    if old and os.path.exists(old):
                        os.remove(old)
                seconds, peak, status, err, used = self.run(cmd, stdout_path)
                if status != 0:
                    raise RuntimeError(f"{' '.join(cmd)} failed ({status}): {err}")
                times[name].append(seconds)
                cpu[name].append(used)
                memory[name] = max(memory[name], peak)
        return {name: (statistics.median(times[name]), memory[name], statistics.median(cpu[name]),
                       min(times[name]))
                for name in commands}

    def same_bytes(self, a, b):
        return subprocess.run(["cmp", "-s", a, b]).returncode == 0

    # --- reporting --------------------------------------------------------------------------

    def say(self, text=""):
        print(text, flush=True)
        self.lines.append(text)

    def check(self, ok, what):
        self.say(f"- {'PASS' if ok else 'FAIL'}: {what}")
        if not ok:
            self.failures.append(what)

    def path(self, name):
        return os.path.join(self.work, name)

    # --- the sections -----------------------------------------------------------------------

    def file_system(self):
        """The type of the file system that holds the work folder (tmpfs costs no fsync)."""
        found, best = "an unknown file system", ""
        work = os.path.realpath(self.work)
        with open("/proc/mounts") as mounts:
            for line in mounts:
                fields = line.split()
                point, kind = fields[1], fields[2]
                inside = work == point or work.startswith(point.rstrip("/") + "/")
                if inside and len(point) > len(best):
                    found, best = kind, point
        return found

    def machine(self):
        cpu = "unknown CPU"
        with open("/proc/cpuinfo") as info:
            for line in info:
                if line.startswith("model name"):
                    cpu = line.split(":", 1)[1].strip()
                    break
        with open("/proc/meminfo") as info:
            memory = int(info.readline().split()[1]) // 1024
        load = os.getloadavg()[0]
        self.say(f"Machine: {cpu}, {os.cpu_count()} cores, {memory} MB memory, "
                 f"load average {load:.1f} at the start; {time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}")
        self.say(f"Files in {self.work}, on {self.file_system()}")
        self.say()

    def throughput(self):
        """Target 1: the 200 MB order against the 100,000-row table, CR LF and LF."""
        items, rows = (70_000, 10_000) if self.quick else (700_000, 100_000)
        table = self.path("DATA-throughput.txt")
        self.gen_file("table", rows, table)
        self.say(f"## Throughput: {items:,} items against a {rows:,}-row table")
        self.say()
        # cat copies inside the kernel where it can (copy_file_range); dd copies through its
        # own memory with read and write, as a program that looks at the bytes has to.
        # On a shared machine the time of a run varies by up to half between runs; the best run
        # of each, which the machine's other work delayed least, is shown beside the medians.
        # The same order against a table that holds none of its items: every record is written
        # unchanged, in long spans of the source.
        empty = self.path("DATA-empty.txt")
        with open(empty, "w", newline="") as header_only:
            header_only.write("Old Part,New Part,New Description,Series,Category,List Price,"
                              "Width,Depth,Height,Date,Old Mfg,New Mfg,Notes\r\n")
        self.say("| line ends | size | cat | engine | cat time / engine time | "
                 "(same in CPU time) | (best run against best run) | engine peak memory | "
                 "read/write copy (dd) | dd time / engine time | engine, empty table |")
        self.say("|---|---|---|---|---|---|---|---|---|---|---|")
        ratios = {}
        for ends in ("crlf", "lf"):
            source = self.path(f"order-{ends}.sif")
            self.gen_file("source", items, rows, source, ends)
            size = os.path.getsize(source)
            result = self.alternate({
                "cat": (["cat", source], self.path("copy.sif")),
                "engine": (self.engine_cmd(table, source), None, self.output_of(source)),
                "dd": (["dd", f"if={source}", f"of={self.path('copy-dd.sif')}", "bs=128K",
                        "status=none"], None, self.path("copy-dd.sif")),
            }, 3 if self.quick else 11)
            # Apart from the runs above, so that the targets are measured as they always were.
            result.update(self.alternate({
                "empty": (self.engine_cmd(empty, source), None, self.output_of(source)),
            }, 3 if self.quick else 5))
            cat, engine, dd = result["cat"][0], result["engine"][0], result["dd"][0]
            ratios[ends] = cat / engine
            cpu_ratio = result["cat"][2] / max(result["engine"][2], 1e-9)
            best_ratio = result["cat"][3] / result["engine"][3]
            self.say(f"| {ends.upper()} | {size / MB:.0f} MB | {size / MB / cat:.0f} MB/s | "
                     f"{size / MB / engine:.0f} MB/s | {cat / engine:.2f} | {cpu_ratio:.2f} | "
                     f"{best_ratio:.2f} | {result['engine'][1]:.1f} MB | "
                     f"{size / MB / dd:.0f} MB/s | {dd / engine:.2f} | "
                     f"{size / MB / result['empty'][0]:.0f} MB/s |")
            os.remove(source)
            os.remove(self.output_of(source))
        self.say()
        self.check(ratios["crlf"] >= 0.5, f"CR LF source: copy time / convert time = "
                   f"{ratios['crlf']:.2f} (target >= 0.5)")
        self.check(ratios["lf"] >= 0.25, f"LF source: copy time / convert time = "
                   f"{ratios['lf']:.2f} (target >= 0.25)")
        self.say()
        os.remove(self.path("copy.sif"))
        os.remove(self.path("copy-dd.sif"))
        os.remove(table)
        os.remove(empty)

    def sweep(self):
        """Time against input size for the engine, the copy and the first design (plotted)."""
        rows = 1_000
        sizes = [1_000, 4_000, 16_000] if self.quick else [1_000, 4_000, 16_000, 64_000, 256_000, 700_000]
        table = self.path("DATA-sweep.txt")
        self.gen_file("table", rows, table)
        self.say(f"## Time against input size ({rows:,}-row table)")
        self.say()
        self.say("| items | size | cat | engine | engine / cat | first design | engine speed-up |")
        self.say("|---|---|---|---|---|---|---|")
        data = []
        baseline_time = None
        for items in sizes:
            source = self.path(f"sweep-{items}.sif")
            self.gen_file("source", items, rows, source)
            size = os.path.getsize(source)
            result = self.alternate({
                "cat": (["cat", source], self.path("copy.sif")),
                "engine": (self.engine_cmd(table, source), None, self.output_of(source)),
            }, 3)
            cat, engine = result["cat"][0], result["engine"][0]
            # The first design runs where it ends within a minute (judged from the last size).
            baseline = None
            if baseline_time is None or baseline_time * items / baseline_items <= 60:
                expected = self.path("baseline.out")
                baseline, _, status, err, _ = self.run([self.baseline, table, source, expected])
                if status != 0:
                    raise RuntimeError(err)
                self.check(self.same_bytes(expected, self.output_of(source)),
                           f"{items:,} items: the engine's output equals the first design's")
                os.remove(expected)
                baseline_time, baseline_items = baseline, items
            data.append((size / MB, cat, engine, baseline))
            first = f"{baseline:.2f} s" if baseline is not None else "(over a minute)"
            speedup = f"{baseline / engine:.0f}x" if baseline is not None else ""
            self.say(f"| {items:,} | {size / MB:.1f} MB | {cat:.3f} s | {engine:.3f} s | "
                     f"{cat / engine:.2f} | {first} | {speedup} |")
            os.remove(source)
            os.remove(self.output_of(source))
        self.say()
        os.remove(self.path("copy.sif"))
        os.remove(table)
        with open(os.path.join(self.out, "sweep.dat"), "w") as dat:
            dat.write("# MB cat engine first_design (seconds)\n")
            for size, cat, engine, baseline in data:
                dat.write(f"{size:.3f} {cat:.4f} {engine:.4f} "
                          f"{baseline if baseline is not None else 'NaN'}\n")
        self.plot()

    def plot(self):
        script = f"""
set terminal pngcairo size 900,560 font ',11'
set output '{os.path.join(self.out, "bench.png")}'
set title 'Converting a SIF order against a 1,000-row table'
set xlabel 'source size (MB)'
set ylabel 'time (s)'
set logscale xy
set grid
set key top left
plot '{os.path.join(self.out, "sweep.dat")}' using 1:4 with linespoints lw 2 title 'first design (table file read per record)', \\
     '' using 1:3 with linespoints lw 2 title 'engine', \\
     '' using 1:2 with linespoints lw 2 title 'cat (plain copy)'
"""
        subprocess.run(["gnuplot"], input=script.encode(), check=True)

    def memory(self):
        """Target 2: memory that no input can grow."""
        table = self.path("DATA-memory.txt")
        self.gen_file("table", 1_000, table)
        self.say("## Peak memory by input shape (1,000-row table)")
        self.say()
        self.say("| input | size | time | peak memory | result |")
        self.say("|---|---|---|---|---|")
        line_bytes = 50 * MB if self.quick else 500 * MB
        record_lines = 1_000_000 if self.quick else 10_000_000
        items = 350_000 if self.quick else 3_500_000
        cases = [
            ("one line", "longline.sif", ("longline", line_bytes)),
            (f"one record of {record_lines:,} lines", "bigrecord.sif", ("bigrecord", record_lines)),
            (f"{items:,} items", "large.sif", ("source", items, 1_000)),
        ]
        limit = 32.0
        for label, name, shape in cases:
            source = self.path(name)
            self.gen_file(shape[0], *shape[1:], source)
            size = os.path.getsize(source)
            seconds, peak, status, err, _ = self.run(self.engine_cmd(table, source))
            self.say(f"| {label} | {size / MB:.0f} MB | {seconds:.2f} s | {peak:.1f} MB | "
                     f"{'converted' if status == 0 else 'failed: ' + err.strip()} |")
            self.check(status == 0 and peak < limit, f"{label}: peak memory {peak:.1f} MB < {limit:.0f} MB")
            os.remove(source)
            if os.path.exists(self.output_of(source)):
                os.remove(self.output_of(source))
        # Endless input: a source that reads as zeros forever.
        endless = self.path("endless.sif")
        os.symlink("/dev/zero", endless)
        seconds, peak, status, err, _ = self.run(self.engine_cmd(table, endless))
        message = " ".join(err.split())
        self.say(f"| endless (/dev/zero) | endless | {seconds:.2f} s | {peak:.1f} MB | "
                 f"exit {status}: {message[:160]} |")
        self.check(status != 0 and endless in err and peak < limit,
                   f"endless input ends in an error naming the file, peak memory {peak:.1f} MB")
        os.remove(endless)
        self.say()
        os.remove(table)

    def batch(self):
        """Target 3: many small files against the big table cost about one file of their size."""
        files, items, rows = (200, 17, 100_000) if self.quick else (2_000, 17, 100_000)
        table = self.path("DATA-batch.txt")
        self.gen_file("table", rows, table)
        folder = self.path("batch")
        os.makedirs(folder, exist_ok=True)
        self.gen_file("batch", files, items, rows, folder)
        sources = sorted(os.path.join(folder, f) for f in os.listdir(folder))
        total = sum(os.path.getsize(f) for f in sources)
        single = self.path("single.sif")
        self.gen_file("source", files * items, rows, single)
        # What the file system's work for each file costs by itself: cp copies the same files
        # into a folder of their copies, replacing them as the engine replaces its outputs, and
        # does nothing else (no table, no temporary file, no lock, no fsync).
        copies = self.path("batch-copies")
        os.makedirs(copies, exist_ok=True)
        # The single file takes some 0.04 s, so that one slow run of three moved the ratio past
        # the target: nine runs each, medians.
        result = self.alternate({
            "batch": (self.engine_cmd(table, *sources), None),
            "single": (self.engine_cmd(table, single), None),
            "cp batch": (["cp", *sources, copies], None),
            "cp single": (["cp", single, copies], None),
        }, 3 if self.quick else 9)
        batch, single_time = result["batch"][0], result["single"][0]
        cp_batch, cp_single = result["cp batch"][0], result["cp single"][0]
        self.say(f"## A batch of {files:,} small files against a {rows:,}-row table")
        self.say()
        self.say("| run | size | time | CPU time | peak memory | plain copy (cp) |")
        self.say("|---|---|---|---|---|---|")
        self.say(f"| {files:,} files of {total / files / 1000:.1f} KB | {total / MB:.1f} MB | "
                 f"{batch:.3f} s | {result['batch'][2]:.3f} s | {result['batch'][1]:.1f} MB | "
                 f"{cp_batch:.3f} s |")
        self.say(f"| one file of {files * items:,} items | {os.path.getsize(single) / MB:.1f} MB | "
                 f"{single_time:.3f} s | {result['single'][2]:.3f} s | "
                 f"{result['single'][1]:.1f} MB | {cp_single:.3f} s |")
        self.say()
        self.say(f"Each file more costs the engine {(batch - single_time) / files * 1e6:.0f} µs "
                 f"and cp {(cp_batch - cp_single) / files * 1e6:.0f} µs.")
        self.say()
        self.check(batch < 3 * single_time,
                   f"batch / single file = {batch / single_time:.2f} (target < 3)")
        self.say()
        shutil.rmtree(folder)
        shutil.rmtree(copies)
        os.remove(single)
        os.remove(self.output_of(single))
        os.remove(table)

    def tables(self):
        """Target 4: loading the table: speed against cat, memory against the file's size."""
        sizes = [1_000, 10_000, 100_000] if self.quick else [1_000, 10_000, 100_000, 1_000_000, 2_000_000]
        source = self.path("one-line.sif")
        with open(source, "wb") as f:
            f.write(b"PN=X\r\n")
        self.say("## Loading the table (a one-line source, so the run is the table's load)")
        self.say()
        self.say("| rows | table size | cat | engine | cat / engine | (same in CPU time) | "
                 "peak memory | limit (2 x size + 16 MB) |")
        self.say("|---|---|---|---|---|---|---|---|")
        for rows in sizes:
            table = self.path(f"DATA-{rows}.txt")
            self.gen_file("table", rows, table)
            size = os.path.getsize(table)
            result = self.alternate({
                "cat": (["cat", table], self.path("copy.txt")),
                "engine": (self.engine_cmd(table, source), None),
            }, 5)
            cat, engine = result["cat"][0], result["engine"][0]
            peak = result["engine"][1]
            limit = 2 * size / 2**20 + 16
            cpu_ratio = result["cat"][2] / max(result["engine"][2], 1e-9)
            self.say(f"| {rows:,} | {size / MB:.1f} MB | {cat:.3f} s | {engine:.3f} s | "
                     f"{cat / engine:.2f} | {cpu_ratio:.2f} | {peak:.1f} MB | {limit:.0f} MB |")
            if rows == 1_000_000 or (self.quick and rows == sizes[-1]):
                self.check(cat / engine >= 0.25 and peak < limit,
                           f"{rows:,} rows: cat / load = {cat / engine:.2f} (target >= 0.25), "
                           f"peak {peak:.0f} MB < {limit:.0f} MB")
            os.remove(table)
        self.say()
        os.remove(self.path("copy.txt"))
        os.remove(source)
        os.remove(self.output_of(source))


def main():
    argv = sys.argv[1:]
    sections = ["throughput", "batch", "tables", "memory", "sweep"]
    chosen = None
    if "--sections" in argv:
        at = argv.index("--sections")
        chosen = argv[at + 1].split(",")
        del argv[at:at + 2]
        if not set(chosen) <= set(sections):
            sys.exit(f"sections are {', '.join(sections)}")
    args = [a for a in argv if a != "--quick"]
    if len(args) != 4:
        sys.exit(__doc__)
    bench = Bench(*args, quick="--quick" in argv)
    bench.machine()
    for name in chosen or sections:
        getattr(bench, name)()
    results = "results.md" if chosen is None else f"results-{'-'.join(chosen)}.md"
    with open(os.path.join(bench.out, results), "w") as out:
        out.write("\n".join(bench.lines) + "\n")
    if bench.failures:
        print(f"{len(bench.failures)} target(s) missed", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
