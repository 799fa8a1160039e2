// The known key offered for an unknown one: a slip of a letter, and a key of 16 MiB (the
// largest a data file holds), which must cost no more than reading it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/data/entry_reader.h"

namespace {

const std::vector<std::string> kKnown = {"banner_ad_unit",
                                         "interstitial_ad_unit",
                                         "rewarded_video_ad_unit",
                                         "banner_position",
                                         "privacy_document_url",
                                         "privacy_page_url",
                                         "game_store_url",
                                         "maker_store_url",
                                         "stand_in_adverts",
                                         "emoji_font",
                                         "text_font"};

void BM_ClosestKeySlip(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(stage::closest_key("privacy_pag_url", kKnown));
}
BENCHMARK(BM_ClosestKeySlip);

void BM_ClosestKeyHuge(benchmark::State& state) {
  const std::string key(16u << 20, 'a');
  for (auto _ : state) benchmark::DoNotOptimize(stage::closest_key(key, kKnown));
}
BENCHMARK(BM_ClosestKeyHuge)->Unit(benchmark::kMicrosecond);

}  // namespace
