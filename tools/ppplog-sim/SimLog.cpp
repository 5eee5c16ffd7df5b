/*
 * Builds a dial-up driver log from a seed: sessions are first planned in memory, then given start
 * times, then written line by line. GenerateLog plans sessions until a connection or line limit is
 * met, lets PlaceSessions spread them over the date range, and passes each to EmitSession, which
 * invents addresses and counters and writes one open-to-close block. Planning, placement and
 * content draw from separate random streams, so the order of draws within each stream is part of
 * what a seed reproduces.
 */
#include "SimLog.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "LineWriter.h"
#include "Rng.h"
#include "Schedule.h"

namespace pppsim {

namespace {

constexpr std::int64_t kCounterMax = 2147483647;

constexpr std::string_view kChatter[] = {
    "LCP : Sending configure request.", "LCP : Received configure request.", "LCP : Sending configure reject.",
    "LCP : Sending configure ack.",     "LCP : Received configure ack.",
};
constexpr std::size_t kChatterCount = std::size(kChatter);

// Addresses are held with the first octet in the top byte. hostMask covers the bits a client may
// vary, so network and hostMask must not overlap.
struct AddressPool {
  std::uint32_t network;
  std::uint32_t hostMask;
  std::uint32_t server;
};
// A main provider plus a couple of alternatives, as a user with backup numbers.
constexpr AddressPool kPools[] = {
    {0xd4b90000u, 0x0000ffffu, 0xd4b90001u},  // 212.185.0.0/16
    {0xc30e0000u, 0x00003fffu, 0xc30e0101u},  // 195.14.0.0/18
    {0x3e680000u, 0x0000ffffu, 0x3e68ff01u},  // 62.104.0.0/16
    {0xc0a80100u, 0x000000ffu, 0xc0a80101u},  // 192.168.1.0/24, a private dial-in box
};
// The drawn index is used directly on kPools, so both arrays need the same length and order. The
// weights add up to 100 and read as percentages.
constexpr unsigned kPoolWeights[] = {70, 15, 10, 5};

struct Dialogue {
  std::string_view opened;
  std::string_view closed;
};

Dialogue DialogueFor(Dialect d) {
  // "Agapter" is how the Windows 98 driver really spells it.
  if (d == Dialect::Win98) return {"Microsoft Dial Up Agapter log opened.", "Microsoft Dial Up Adapter log closed."};
  return {"Remote access driver log opened.", "Remote access driver log closed."};
}

// Splits total into `steps` non-negative parts; each part gets at least one
// hundredth when there is room so time stamps strictly increase.
void Spread(Rng& rng, std::int64_t total, const unsigned* maxWeight, std::size_t steps, std::int64_t* out) {
  // When total is smaller than steps the floor is 0 and some parts may be 0, which can happen
  // after a tight range has shrunk the session. Example: total 10 over 3 steps with weights 1, 2,
  // 1 leaves rest 7 and gives 2, 4, 2 before the remainder is added.
  const std::int64_t floor = total >= static_cast<std::int64_t>(steps) ? 1 : 0;
  const std::int64_t rest = total - floor * static_cast<std::int64_t>(steps);
  // steps must be between 1 and 32. Setup needs at most 11 and teardown at most 14.
  std::int64_t weights[32];
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < steps; ++i) {
    weights[i] = rng.Between(1, maxWeight[i]);
    sum += weights[i];
  }
  std::int64_t used = 0;
  for (std::size_t i = 0; i < steps; ++i) {
    out[i] = floor + rest * weights[i] / sum;
    used += rest * weights[i] / sum;
  }
  // Integer division loses a few hundredths, and the last part takes them (2 becomes 4 in the
  // example). The parts then add up to total exactly, so a session ends where placement reserved
  // room for it.
  out[steps - 1] += rest - used;
}

// The longest online time, 21599 s at 8000 bytes per second, gives about 173 million, well under
// the limit; the clamp matters if those ranges grow.
std::int64_t ClampCounter(std::int64_t v) { return std::clamp<std::int64_t>(v, 0, kCounterMax); }

// Takes a second draw only when an error occurs, so changing a probability also shifts the later
// draws of the stream.
std::int64_t ErrorCount(Rng& rng, unsigned perMille, std::int64_t worst) {
  return rng.PerMille(perMille) ? rng.Between(1, worst) : 0;
}

// Time runs from s.start through setup, online and teardown, and the closing line falls on start
// plus Footprint().
void EmitSession(const Session& s, const Dialogue& dialogue, Rng& rng, LineWriter& out) {
  const AddressPool& pool = kPools[rng.Weighted(kPoolWeights)];
  std::uint32_t client;
  do {
    // Redraws until the host is neither the server nor ends in .0 or .255. The mask is widened
    // before adding 1 so that a full 32-bit mask would not wrap to 0.
    client = pool.network | static_cast<std::uint32_t>(rng.Below(std::uint64_t{pool.hostMask} + 1));
  } while (client == pool.server || (client & 0xffu) == 0 || (client & 0xffu) == 0xff);

  // Ordered pick of negotiation chatter (selection sampling keeps the order).
  std::string_view chatter[kChatterCount];
  std::size_t chatterLines = 0;
  for (std::size_t i = 0; i < kChatterCount && chatterLines < s.chatter; ++i) {
    // Takes a line with probability wanted/remaining: for 2 of 5, the first has a chance of 2/5.
    // Once wanted equals remaining the draw cannot fail, so the requested number is reached.
    if (rng.Below(kChatterCount - i) < s.chatter - chatterLines) chatter[chatterLines++] = kChatter[i];
  }

  std::int64_t step[32];
  std::int64_t t = s.start;
  out.Text(t, dialogue.opened);

  // The 6 counts the fixed lines from "LCP : Layer up." to "IPCP : Layer up."; adding a line there
  // means raising it and Session::LineCount().
  const std::size_t setupSteps = chatterLines + 6;
  unsigned setupWeights[32];
  std::fill(setupWeights, setupWeights + setupSteps, 100u);
  Spread(rng, s.setup, setupWeights, setupSteps, step);
  std::size_t k = 0;
  for (std::size_t i = 0; i < chatterLines; ++i) out.Text(t += step[k++], chatter[i]);
  out.Text(t += step[k++], "LCP : Layer up.");
  out.Text(t += step[k++], "IPCP : Layer started.");
  out.Address(t += step[k++], "IPCP : Received and accepted IP address of ", pool.server);
  out.AddressChange(t += step[k++], "IPCP : Changing IP address from ", 0, client);
  out.Address(t += step[k++], "IPCP : IP address is ", client);
  out.Text(t += step[k++], "IPCP : Layer up.");

  t += s.online;
  out.Text(t, "IPCP : Layer down.");

  // Counters are dumped in one burst; LCP down and the close take longer.
  const std::size_t downSteps = 13 + (s.shutdownLine ? 1 : 0);
  unsigned downWeights[32];
  std::fill(downWeights, downWeights + downSteps, 2u);
  // The first step leads to "LCP : Layer down." and the last to the closing line.
  downWeights[0] = 100;
  downWeights[downSteps - 1] = 100;
  if (s.shutdownLine) downWeights[downSteps - 2] = 60;
  Spread(rng, s.teardown, downWeights, downSteps, step);
  k = 0;

  // One draw per statement: the language leaves argument evaluation order open,
  // which would otherwise make the output compiler-dependent.
  const std::int64_t rate = rng.Between(1000, 8000);  // bytes per second
  const std::int64_t handshake = rng.Between(200, 2000);
  // online is in hundredths, so 30050 at 4000 bytes per second gives 300 * 4000 = 1200000 bytes
  // plus the handshake.
  const std::int64_t received = ClampCounter(rate * (s.online / 100) + handshake);
  const std::int64_t upShare = rng.Between(10, 30);  // percent
  const std::int64_t upExtra = rng.Between(100, 800);
  const std::int64_t sent = ClampCounter(received * upShare / 100 + upExtra);
  const std::int64_t inFrameSize = rng.Between(250, 900);
  const std::int64_t inControl = rng.Between(8, 30);
  // Frame counts are derived from the byte counts so that the figures agree: 1200500 bytes at 600
  // per frame plus 10 control frames gives 2010.
  const std::int64_t framesIn = ClampCounter(received / inFrameSize + inControl);
  const std::int64_t outFrameSize = rng.Between(150, 400);
  const std::int64_t outControl = rng.Between(8, 30);
  const std::int64_t framesOut = ClampCounter(sent / outFrameSize + outControl);
  std::int64_t errors[7];
  errors[0] = ErrorCount(rng, 100, 6);  // CRC
  errors[1] = ErrorCount(rng, 80, 3);   // timeout
  errors[2] = ErrorCount(rng, 20, 2);   // alignment
  errors[3] = ErrorCount(rng, 20, 3);   // overrun
  errors[4] = ErrorCount(rng, 30, 4);   // framing
  errors[5] = ErrorCount(rng, 10, 2);   // buffer overrun
  errors[6] = ErrorCount(rng, 40, 5);   // incomplete packets

  out.Text(t += step[k++], "LCP : Layer down.");
  out.Number(t += step[k++], "Bytes Received", received);
  out.Number(t += step[k++], s.typo ? "Bytes Transmittted" : "Bytes Transmitted", sent);
  out.Number(t += step[k++], "Frames Received", framesIn);
  out.Number(t += step[k++], "Frames Transmitted", framesOut);
  out.Number(t += step[k++], "CRC Errors", errors[0]);
  out.Number(t += step[k++], "Timeout Errors", errors[1]);
  out.Number(t += step[k++], "Alignment Errors", errors[2]);
  out.Number(t += step[k++], "Overrun Errors", errors[3]);
  out.Number(t += step[k++], "Framing Errors", errors[4]);
  out.Number(t += step[k++], "Buffer Overrun Errors", errors[5]);
  out.Number(t += step[k++], "Incomplete Packets", errors[6]);
  if (s.shutdownLine) out.Text(t += step[k++], "Remote access driver is shutting down.");
  out.Text(t += step[k++], dialogue.closed);
}

}  // namespace

SimResult GenerateLog(const SimSettings& settings, LineSink& sink) {
  // Separate streams so e.g. placement does not shift session contents.
  std::uint64_t mix = settings.seed;
  // Each SplitMix64 call advances mix, so reordering these three lines changes the log a seed
  // yields.
  Rng shapeRng(SplitMix64(mix));
  Rng placeRng(SplitMix64(mix));
  Rng contentRng(SplitMix64(mix));

  std::vector<Session> sessions;
  std::uint64_t plannedLines = 0;
  // The limits are tested before a session is added, so the last one may carry the plan past
  // maxLines. With both limits 0 the loop would not end.
  while ((settings.maxConnections == 0 || sessions.size() < settings.maxConnections) &&
         (settings.maxLines == 0 || plannedLines < settings.maxLines)) {
    sessions.push_back(MakeSession(shapeRng));
    plannedLines += sessions.back().LineCount();
  }

  // Both days are inclusive, so equal days still give one full day.
  const std::int64_t span = (settings.lastDay - settings.firstDay + 1) * kHundredthsPerDay;
  SimResult result;
  result.compressed = PlaceSessions(sessions, span, placeRng);

  const Dialogue dialogue = DialogueFor(settings.dialect);
  LineWriter out(sink, settings.firstDay, settings.maxLines);
  for (const Session& s : sessions) {
    if (out.Exhausted()) break;
    EmitSession(s, dialogue, contentRng, out);
    ++result.connections;
  }
  result.lines = out.Written();
  return result;
}

}  // namespace pppsim
