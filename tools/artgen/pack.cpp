/*
 * Turns the sprite catalogue into a pack folder. Repeated paths are refused and leftovers of the
 * previous pack deleted, then worker threads draw the jobs and write one PNG each. Every result
 * lands in the slot of its own job, so after the join the remaining steps run on one thread in
 * catalogue order. These write the two JSON files, then the contact sheet from thumbnails still in
 * memory, then the rig preview, which reads the PNGs back from disk.
 */
#include "pack.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "manifest_entry.h"
#include "review.h"
#include "rig.h"

namespace artgen {

namespace fs = std::filesystem;

namespace {

double Round5(double v) {
    return std::round(v * 1e5) / 1e5;
}

// Result of one job; an empty `error` after DrawOne means the PNG was written and `cell` holds its
// thumbnail.
struct Drawn {
    ManifestEntry entry;
    Surface cell;
    std::string error;
};

Drawn DrawOne(const SpriteJob& job, const fs::path& out_dir) {
    Drawn d;
    Sprite s = job.on_rig ? DrawRigSprite(job.box, job.ppu, job.rest_scale, job.draw)
                          : DrawFlatSprite(job.width, job.height, job.ppu, job.draw);
    // The size is read from the finished surface, not from the job, so the manifest agrees with
    // the PNG.
    d.entry = {cairo_image_surface_get_width(s.image.get()), cairo_image_surface_get_height(s.image.get()),
               Round5(s.pivot_x), Round5(s.pivot_y), Round5(s.ppu)};
    const fs::path file = out_dir / (job.path + ".png");
    std::error_code ec;
    // Failure comes back in `ec` instead of as an exception, which would end the program if it
    // left a worker thread.
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        d.error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return d;
    }
    if (!WritePng(s.image.get(), file.string(), d.error)) return d;
    d.cell = MakeCell(s.image.get());
    return d;
}

bool WriteText(const fs::path& file, const std::string& text, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // stream state tested next.
    out.close();
    if (out) return true;
    error = "cannot write " + file.string();
    return false;
}

// One sprite per line, so that a diff of two packs reads well.
std::string ManifestJson(const std::vector<SpriteJob>& jobs, const std::vector<Drawn>& drawn) {
    // Keyed by path, so reordering the catalogue does not change the manifest.
    std::map<std::string, const ManifestEntry*> sorted;
    for (size_t i = 0; i < jobs.size(); ++i) sorted[jobs[i].path] = &drawn[i].entry;
    std::string out = "{\"sprites\": {\n";
    for (auto it = sorted.begin(); it != sorted.end(); ++it) {
        const ManifestEntry& e = *it->second;
        // The library sorts object keys, so an entry reads
        // {"h":200,"pivot":[0.5,0.25],"ppu":100.0,"w":400}.
        const nlohmann::json entry = {
            {"w", e.w}, {"h", e.h}, {"pivot", {e.pivot_x, e.pivot_y}}, {"ppu", e.ppu}};
        out += " " + nlohmann::json(it->first).dump() + ": " + entry.dump() +
               (std::next(it) == sorted.end() ? "\n" : ",\n");
    }
    return out + "}}\n";
}

std::string RigJson() {
    std::string out =
        "{\"origin\": \"centre of the face; every layer node at local (0, 0, 0)\",\n"
        " \"left\": \"screen left (negative x)\",\n \"layers\": [\n";
    const auto layers = rig::Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        const rig::Layer& l = layers[i];
        const nlohmann::json row = {
            {"node", l.node}, {"what", l.what}, {"order", l.order}, {"scale", l.rest_scale}};
        out += "  " + row.dump() + (i + 1 == layers.size() ? "\n" : ",\n");
    }
    return out + "]}\n";
}

}  // namespace

void RemoveStaleSprites(const fs::path& out_dir, const std::set<std::string>& keep) {
    std::ifstream in(out_dir / "manifest.json");
    if (!in) return;
    // With exceptions turned off, malformed JSON gives a discarded value that fails the is_object
    // test, and nothing is deleted.
    const nlohmann::json old = nlohmann::json::parse(in, nullptr, false);
    if (!old.is_object() || !old.contains("sprites") || !old["sprites"].is_object()) return;
    for (const auto& [path, value] : old["sprites"].items()) {
        if (keep.count(path) || path.empty() || path[0] == '/' || path.find("..") != std::string::npos)
            continue;
        std::error_code ec;
        fs::remove(out_dir / (path + ".png"), ec);
    }
}

bool GeneratePack(const fs::path& out_dir, int threads, PackReport& report, std::string& error) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<SpriteJob> jobs = BuildCatalogue();
    std::set<std::string> paths;
    for (const SpriteJob& j : jobs) {
        // A repeated path would have two jobs writing the same PNG and sharing one manifest key.
        if (!paths.insert(j.path).second) {
            error = "the catalogue lists " + j.path + " twice";
            return false;
        }
    }
    std::error_code ec;
    fs::create_directories(out_dir, ec);
    if (ec) {
        error = "cannot create " + out_dir.string() + ": " + ec.message();
        return false;
    }
    // Must run before the new manifest.json replaces the old one, which is the only record of what
    // the last pack held.
    RemoveStaleSprites(out_dir, paths);

    // The biggest drawings first, so that no thread is left with a large one at the end.
    std::vector<size_t> order(jobs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Estimated pixels, comparable across both kinds of job: a 4 by 3 box at 100 ppu counts
    // 120000, like a flat 400 by 300 sprite.
    auto area = [&](const SpriteJob& j) {
        return j.on_rig ? (j.box.x1 - j.box.x0) * (j.box.y1 - j.box.y0) * j.ppu * j.ppu
                        : static_cast<double>(j.width) * j.height;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return area(jobs[a]) > area(jobs[b]); });

    // Sized before the threads start and never resized while they run, so each can fill its own
    // elements without a lock.
    std::vector<Drawn> drawn(jobs.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            // The atomic increment hands each position to one thread; a thread stops when its
            // number reaches order.size().
            for (size_t k = next++; k < order.size(); k = next++)
                drawn[order[k]] = DrawOne(jobs[order[k]], out_dir);
        });
    }
    for (std::thread& t : pool) t.join();
    // Scanning in catalogue order makes the reported error the first by job, not the first by
    // time.
    for (const Drawn& d : drawn) {
        if (!d.error.empty()) {
            error = d.error;
            return false;
        }
    }

    if (!WriteText(out_dir / "manifest.json", ManifestJson(jobs, drawn), error)) return false;
    if (!WriteText(out_dir / "rig.json", RigJson(), error)) return false;

    std::vector<SheetCell> cells;
    std::map<std::string, ManifestEntry> entries;
    for (size_t i = 0; i < jobs.size(); ++i) {
        // The cells only borrow these surfaces; `drawn` has to outlive the contact sheet call.
        cells.push_back({jobs[i].path, drawn[i].cell.get()});
        entries[jobs[i].path] = drawn[i].entry;
    }
    if (!WriteContactSheet(cells, out_dir / "contact_sheet.png", error)) return false;
    if (!WriteRigPreview(PreviewBrides(), entries, out_dir, out_dir / "rig_preview.png", error)) return false;

    report.sprites = static_cast<int>(jobs.size());
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return true;
}

}  // namespace artgen
