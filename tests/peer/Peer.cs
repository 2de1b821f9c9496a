// The reference peer for the save-file tests: writes and reads the game's two save shapes with
// BinaryFormatter, so the engine's codec can be checked against a real writer and reader.
// Built into an assembly named Assembly-CSharp so its class names match the game's.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

#if OTHER_LIBRARY
[assembly: AssemblyVersion("1.2.3.4")]
#endif

public enum Actions { kt1Chat = 10, kt2KillingTime = 12, kt3Music = 21, kt4Sleep = 33 }

[Serializable]
public class ActionHolder {
    public Actions actualAction;
    public string finishTimeString;
    public string actionDisplayName;
    public DateTime finishTime;
    public bool AddictionAction;
}

public static class Peer {
    const BindingFlags Hidden = BindingFlags.NonPublic | BindingFlags.Instance;

    // Display names are shared objects, as the game takes them from one table; the tests'
    // C++ side builds the same records from the same rules.
    static readonly string[] Names = { "Sohbet", "Müzik dinle", "", "Uyku \U0001F634", "Kill time" };
    static readonly Actions[] Kinds = { Actions.kt1Chat, Actions.kt2KillingTime, Actions.kt3Music, Actions.kt4Sleep };
    const long BaseTicks = 637200000000000000L;
    const long TicksPerMinute = 600000000L;

    public static int Main(string[] args) {
        try {
            return Run(args);
        } catch (Exception e) {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }

    static int Run(string[] args) {
        switch (args.Length > 0 ? args[0] : "") {
        case "write-list":
            WriteList(args[1], int.Parse(args[2]), args.Length > 3 ? int.Parse(args[3]) : -1,
                      args.Length > 4 ? int.Parse(args[4]) : 0);
            return 0;
        case "resave": Save(args[2], Load(args[1])); return 0;
        case "write-date": WriteDate(args[1], long.Parse(args[2]), int.Parse(args[3])); return 0;
        case "read-list": ReadList(args[1]); return 0;
        case "read-date": ReadDate(args[1]); return 0;
        case "bench-decode": BenchDecode(args[1], int.Parse(args[2])); return 0;
        case "bench-encode": BenchEncode(args[1], int.Parse(args[2])); return 0;
        }
        Console.Error.WriteLine("usage: write-list OUT N [CAPACITY [ASSIGNMENTS]] | write-date OUT TICKS KIND | " +
                                "read-list IN | read-date IN | resave IN OUT | bench-decode IN ITERATIONS | " +
                                "bench-encode IN ITERATIONS");
        return 2;
    }

    // Record i of a generated list: every fifth has no finish text, every seventh no name.
    static ActionHolder Record(int i) {
        var record = new ActionHolder();
        record.actualAction = Kinds[i % Kinds.Length];
        record.finishTimeString = i % 5 == 3 ? null : "finish " + i + " ş";
        record.actionDisplayName = i % 7 == 4 ? null : Names[i % Names.Length];
        record.finishTime = new DateTime(BaseTicks + i * 30 * TicksPerMinute, (DateTimeKind)(i % 3));
        record.AddictionAction = i % 4 == 1;
        return record;
    }

    // A capacity below 0 grows the list by appends alone; each assignment of its first
    // element raises the list's modification counter once more.
    static void WriteList(string path, int count, int capacity, int assignments) {
        var list = capacity < 0 ? new List<ActionHolder>() : new List<ActionHolder>(capacity);
        for (int i = 0; i < count; ++i) list.Add(Record(i));
        for (int i = 0; i < assignments; ++i) list[0] = list[0];
        Save(path, list);
    }

    // Kind 3 (local, in a repeated daylight-saving hour) has no public constructor, so the
    // stored bits are set directly.
    static void WriteDate(string path, long ticks, int kind) {
        object boxed = new DateTime(ticks);
        ulong data = (ulong)ticks | ((ulong)kind << 62);
        typeof(DateTime).GetField("_dateData", Hidden).SetValue(boxed, data);
        Save(path, boxed);
    }

    static void Save(string path, object graph) {
        using (var stream = File.Create(path)) new BinaryFormatter().Serialize(stream, graph);
    }

    static object Load(string path) {
        using (var stream = File.OpenRead(path)) return new BinaryFormatter().Deserialize(stream);
    }

    // One line for the list, then one line per record, fields separated by tabs; texts are
    // the hex of their UTF-8 bytes (or "-" for null) so nothing depends on console encodings.
    static void ReadList(string path) {
        var list = (List<ActionHolder>)Load(path);
        var items = (ActionHolder[])typeof(List<ActionHolder>).GetField("_items", Hidden).GetValue(list);
        var version = (int)typeof(List<ActionHolder>).GetField("_version", Hidden).GetValue(list);
        Console.WriteLine("list\t" + list.Count + "\t" + items.Length + "\t" + version);
        foreach (var record in list) {
            Console.WriteLine("record\t" + (int)record.actualAction + "\t" + Hex(record.finishTimeString) + "\t" +
                              Hex(record.actionDisplayName) + "\t" + DateLine(record.finishTime) + "\t" +
                              (record.AddictionAction ? 1 : 0));
        }
    }

    static void ReadDate(string path) { Console.WriteLine("date\t" + DateLine((DateTime)Load(path))); }

    static string DateLine(DateTime time) {
        var data = (ulong)typeof(DateTime).GetField("_dateData", Hidden).GetValue(time);
        return time.Ticks + "\t" + (data >> 62);
    }

    static string Hex(string text) {
        if (text == null) return "-";
        var hex = new StringBuilder();
        foreach (byte b in Encoding.UTF8.GetBytes(text)) hex.Append(b.ToString("x2"));
        return hex.ToString();
    }

    // Decodes the file many times from memory and prints the mean seconds per decode.
    static void BenchDecode(string path, int iterations) {
        byte[] bytes = File.ReadAllBytes(path);
        var formatter = new BinaryFormatter();
        for (int i = 0; i < Math.Min(iterations, 100); ++i) formatter.Deserialize(new MemoryStream(bytes));
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < iterations; ++i) formatter.Deserialize(new MemoryStream(bytes));
        clock.Stop();
        Console.WriteLine((clock.Elapsed.TotalSeconds / iterations).ToString("R"));
    }

    // Writes what the file holds again and again, each time into a fresh stream.
    static void BenchEncode(string path, int iterations) {
        object graph = Load(path);
        var formatter = new BinaryFormatter();
        for (int i = 0; i < Math.Min(iterations, 100); ++i) formatter.Serialize(new MemoryStream(), graph);
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < iterations; ++i) formatter.Serialize(new MemoryStream(), graph);
        clock.Stop();
        Console.WriteLine((clock.Elapsed.TotalSeconds / iterations).ToString("R"));
    }
}
