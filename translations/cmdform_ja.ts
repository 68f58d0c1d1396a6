<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ActionInstaller</name>
    <message>
        <source>no home folder (HOME is not an absolute path) to install actions in</source>
        <translation>アクションをインストールするホームフォルダーがありません (HOME が絶対パスではありません)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>cannot make the folder of %1</source>
        <translation>%1 のフォルダーを作成できません</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 を削除できません: %2</translation>
    </message>
    <message>
        <source>no file manager found on PATH: name those to write for with --for (%1)</source>
        <translation>PATH にファイルマネージャーが見つかりません。書き込む対象を --for で指定してください (%1)</translation>
    </message>
    <message>
        <source>cannot find the template &apos;%1&apos;</source>
        <translation>テンプレート &apos;%1&apos; が見つかりません</translation>
    </message>
    <message>
        <source>%1 is too large to be a template</source>
        <translation>%1 はテンプレートとしては大きすぎます</translation>
    </message>
    <message>
        <source>%1 holds another template of that name: --force replaces it, --link leaves the template where it is</source>
        <translation>%1 には同じ名前の別のテンプレートがあります。--force で置き換えるか、--link でテンプレートをその場所に残してください</translation>
    </message>
    <message>
        <source>%1 is there already: --force replaces it</source>
        <translation>%1 はすでにあります。--force で置き換えます</translation>
    </message>
    <message>
        <source>an action named &apos;%1&apos; is installed already (%2): --force replaces it</source>
        <translation>&apos;%1&apos; という名前のアクションはすでにインストールされています (%2)。--force で置き換えます</translation>
    </message>
    <message>
        <source>no action named &apos;%1&apos; was installed (--list-actions lists them)</source>
        <translation>&apos;%1&apos; という名前のアクションはインストールされていません (--list-actions で一覧表示)</translation>
    </message>
</context>
<context>
    <name>ActionText</name>
    <message>
        <source>Nemo offers an action by a file&apos;s extension only, not for &apos;%1&apos;: give patterns such as *.jpg, or leave Nemo out with --for</source>
        <translation>Nemo はファイルの拡張子でしかアクションを出せないため、&apos;%1&apos; は使えません。*.jpg のようなパターンを指定するか、--for で Nemo を外してください</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot name an action</source>
        <translation>&apos;%1&apos; はアクションの名前にできません</translation>
    </message>
    <message>
        <source>an action&apos;s name holds no &apos;/&apos; and no control character: &apos;%1&apos;</source>
        <translation>アクションの名前に &apos;/&apos; や制御文字は使えません: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a template whose path holds &apos;%&apos; or a control character cannot go into an action (file managers expand them): &apos;%1&apos;; rename it or let it be copied</source>
        <translation>パスに &apos;%&apos; や制御文字を含むテンプレートはアクションにできません (ファイルマネージャーが展開するため): &apos;%1&apos;。名前を変えるか、コピーさせてください</translation>
    </message>
</context>
<context>
    <name>ExecLimits</name>
    <message>
        <source>an argument takes %1 bytes, more than the system allows for one (%2)</source>
        <translation>引数が %1 バイトあり、システムが 1 つの引数に許す上限 (%2) を超えています</translation>
    </message>
    <message>
        <source>the command line takes %1 bytes, more than the system allows (%2)</source>
        <translation>コマンドラインが %1 バイトあり、システムの上限 (%2) を超えています</translation>
    </message>
</context>
<context>
    <name>ExitStatus</name>
    <message>
        <source>exited with status %1</source>
        <translation>終了ステータス %1 で終了しました</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>シグナル %1 で強制終了されました</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>the command line names no program</source>
        <translation>コマンドラインにプログラム名がありません</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;: %2</source>
        <translation>「%1」を実行できません: %2</translation>
    </message>
    <message>
        <source>it is no program, and a document or URL is opened without arguments; the command line gives it some</source>
        <translation>プログラムではありません。文書や URL は引数なしで開かれますが、コマンドラインに引数があります</translation>
    </message>
    <message>
        <source>not found in PATH; ./%1 is the program of that name in the current folder</source>
        <translation>PATH に見つかりません。現在のフォルダーにあるこの名前のプログラムは ./%1 です</translation>
    </message>
    <message>
        <source>not found in PATH</source>
        <translation>PATH に見つかりません</translation>
    </message>
    <message>
        <source>it is not executable (chmod +x %1)</source>
        <translation>実行可能ではありません (chmod +x %1)</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>コマンドラインに NUL バイトが含まれています</translation>
    </message>
    <message>
        <source>it is a folder, not a program</source>
        <translation>フォルダーであり、プログラムではありません</translation>
    </message>
    <message>
        <source>it is not a program, and no application to open it could be started</source>
        <translation>プログラムではなく、これを開くアプリケーションも起動できませんでした</translation>
    </message>
</context>
<context>
    <name>MissingTemplate</name>
    <message>
        <source>cmdform needs a template file, and none was given.

Open a template (a .cmdform file) with cmdform: double-click it in the file manager, or choose cmdform under &quot;Open With&quot;. In a terminal:

    cmdform TEMPLATE-FILE [ARGUMENT]...</source>
        <translation>cmdform にはテンプレートファイルが必要ですが、指定されていません。

テンプレート (.cmdform ファイル) を cmdform で開いてください。ファイルマネージャーでダブルクリックするか、「アプリケーションで開く」で cmdform を選びます。端末では:

    cmdform テンプレートファイル [引数]...</translation>
    </message>
    <message>
        <source>no template file given</source>
        <translation>テンプレートファイルが指定されていません</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>--forget needs the template file whose values are to be forgotten</source>
        <translation>--forget には、値を忘れさせるテンプレートファイルが必要です</translation>
    </message>
    <message>
        <source>--forget-all takes no template file</source>
        <translation>--forget-all にはテンプレートファイルを指定できません</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>--show-output and --print cannot be used together</source>
        <translation>--show-output と --print は同時に使えません</translation>
    </message>
    <message>
        <source>--show-errors and --print cannot be used together</source>
        <translation>--show-errors と --print は同時に使えません</translation>
    </message>
    <message>
        <source>Usage: cmdform [OPTION]... TEMPLATE-FILE [ARGUMENT]...
Try &apos;cmdform --help&apos; for more information.
</source>
        <translation>使い方: cmdform [オプション]... テンプレートファイル [引数]...
詳しくは「cmdform --help」を実行してください。
</translation>
    </message>
    <message>
        <source>Usage: cmdform [OPTION]... TEMPLATE-FILE [ARGUMENT]...
  or:  cmdform --check TEMPLATE-FILE... [-- ARGUMENT...]
Shows a dialog built from the first line of TEMPLATE-FILE and, on OK, runs the
command line made of the template&apos;s text and the values entered.
</source>
        <translation>使い方: cmdform [オプション]... テンプレートファイル [引数]...
  または: cmdform --check テンプレートファイル... [-- 引数...]
テンプレートファイルの 1 行目からダイアログを作り、OK が押されると、
テンプレートの文字列と入力された値からなるコマンドラインを実行します。
</translation>
    </message>
    <message>
        <source>Template language:
  Text outside &lt;...&gt; is literal command text; &lt;&lt;&gt; stands for &lt; and &lt;&gt;&gt; for &gt;.
  &lt;KIND|CAPTION|...&gt; defines an input; &quot;@&quot; before the kind gives it the focus.
    &lt;It|Caption&gt;  &lt;It|-&gt;                 caption line, separator line
    &lt;Is|Name|initial text&gt;               text field
    &lt;Ip|File|initial path&gt;               path field with file-system completion
    &lt;Ic|Browser|firefox|chromium&gt;        editable combo box
    &lt;Im|Mode|Fast|-f|Slow|-s&gt;            pick-only list: shown text, value, ...
    &lt;Ix|Verbose|-v|-q&gt;                   check box: checked, unchecked value
    &lt;Ir|Level|Low|1|High|2&gt;              radio buttons: text, value, ...
    &lt;2&gt;                                  the value of the second definition again
  %1%, %2%, ... are the arguments; %1*% is every argument from the first on,
  each quoted; %1:dir%, %1:name%, %1:stem%, %1:ext% are the parts of %1% as a
  file name (a.tar.gz: a.tar and .gz), %1:path% is %1% as an absolute path
  (the current folder in front); %CMDFORM_TEMPLATE% and %CMDFORM_DIR%
  are the template&apos;s path and folder; any %NAME% of the environment is
  replaced by its value. In a path field, ~/ is the home folder.
</source>
        <translation>テンプレートの書き方:
  &lt;...&gt; の外の文字列はそのままコマンドの文字列になる。&lt;&lt;&gt; は &lt;、&lt;&gt;&gt; は &gt; を
  表す。&lt;種類|見出し|...&gt; で入力欄を定義する。種類の前の &quot;@&quot; でその欄に
  フォーカスを置く。
    &lt;It|見出し&gt;  &lt;It|-&gt;                  見出し行、区切り線
    &lt;Is|名前|初期テキスト&gt;               テキストフィールド
    &lt;Ip|ファイル|初期パス&gt;               ファイル名補完付きのパスフィールド
    &lt;Ic|ブラウザー|firefox|chromium&gt;     編集可能なコンボボックス
    &lt;Im|モード|高速|-f|低速|-s&gt;          選択専用リスト: 表示文字列、値、...
    &lt;Ix|詳細表示|-v|-q&gt;                  チェックボックス: オンの値、オフの値
    &lt;Ir|レベル|低|1|高|2&gt;                ラジオボタン: 文字列、値、...
    &lt;2&gt;                                  2 番目の定義の値をもう一度使う
  %1%、%2%、... は引数。%1*% は 1 番目以降のすべての引数をそれぞれクォート
  したもの。%1:dir%、%1:name%、%1:stem%、%1:ext% はファイル名としての %1% の
  各部分 (a.tar.gz なら a.tar と .gz)、%1:path% は %1% の絶対パス (現在の
  フォルダーを前に付ける)。%CMDFORM_TEMPLATE% と %CMDFORM_DIR% はテンプレート
  のパスとフォルダー。環境変数の %NAME% はその値に置き換えられる。パス
  フィールドでは ~/ はホームフォルダー。
</translation>
    </message>
    <message>
        <source>Settings, in $XDG_CONFIG_HOME/cmdform/cmdform.conf (~/.config/cmdform/cmdform.conf):
  remember=true  as --remember, for every template
  history=0      keep the values but no lists (history=N: lists of N values;
                 10 by default, at most 50)
  output=errors  what OK does without -e, -o or --no-output: never (start the
                 command on its own; the default), errors (as -e), always
                 (as -o)
  notify-after=N a command run with -e or -o that took N seconds or more and
                 ends while no window of cmdform is active is announced in a
                 desktop notification (10 by default; 0: never)
Kept values are in $XDG_STATE_HOME/cmdform (~/.local/state/cmdform).
</source>
        <translation>設定 ($XDG_CONFIG_HOME/cmdform/cmdform.conf、~/.config/cmdform/cmdform.conf):
  remember=true  すべてのテンプレートで --remember と同じ
  history=0      値は保存するが一覧は作らない (history=N: N 個の値の一覧。
                 既定は 10、最大 50)
  output=errors  -e、-o、--no-output がないときの OK の動作: never (コマンドを
                 単独で起動。既定)、errors (-e と同じ)、always (-o と同じ)
  notify-after=N -e または -o で実行したコマンドが N 秒以上かかり、cmdform の
                 ウィンドウがどれもアクティブでないときに終わると、
                 デスクトップ通知で知らせる (既定は 10。0 なら通知しない)
保存された値は $XDG_STATE_HOME/cmdform (~/.local/state/cmdform) にあります。
</translation>
    </message>
    <message>
        <source>Keys: Enter = OK; Shift+OK runs and keeps the dialog open; Alt+OK shows the
command line; Escape = Cancel; F4 in a path field (or its &quot;...&quot; button) opens
the file chooser; Shift+F4 picks a folder instead of a file, or the other way.
</source>
        <translation>キー: Enter = OK、Shift+OK は実行してダイアログを開いたままにする、Alt+OK は
コマンドラインを表示する、Esc = キャンセル、パスフィールドで F4 (または
&quot;...&quot; ボタン) はファイル選択ダイアログを開く、Shift+F4 はファイルの代わりに
フォルダーを、またはその逆を選ぶ。
</translation>
    </message>
    <message>
        <source>--jobs needs the number of runs to go at once (0: one per processor), not &apos;%1&apos;</source>
        <translation>--jobs には同時に実行する数が必要です (0: プロセッサーごとに 1 つ)。「%1」は使えません</translation>
    </message>
    <message>
        <source>--jobs %1 is more than %2: %2 runs go at once</source>
        <translation>--jobs %1 は %2 を超えています: 同時に実行するのは %2 個です</translation>
    </message>
    <message>
        <source>--jobs works with --each only</source>
        <translation>--jobs は --each と一緒にのみ使えます</translation>
    </message>
    <message>
        <source>--check --each needs the parameters after &quot;--&quot;, one run each</source>
        <translation>--check --each には &quot;--&quot; の後にパラメーターが必要です (1 つにつき 1 回実行)</translation>
    </message>
    <message>
        <source>--each needs at least one file after the template, one run each</source>
        <translation>--each にはテンプレートの後に少なくとも 1 つのファイルが必要です (1 つにつき 1 回実行)</translation>
    </message>
    <message>
        <source>--jobs needs the number of runs to go at once</source>
        <translation>--jobs には同時に実行する数が必要です</translation>
    </message>
    <message>
        <source>Options (only before TEMPLATE-FILE; everything after it is an argument):
  -e, --show-errors  on OK, run the command without a window, keeping what it
                     writes; only if it fails, show that and its status in a
                     window; cmdform exits with the status of a failed run
  -o, --show-output  on OK, run the command and show its output, errors and
                     exit status in a window; cmdform exits with its status
      --no-output    on OK, start the command on its own, nothing kept (the
                     default unless the settings say output=); the last of
                     -e, -o and --no-output counts
  -p, --print        on OK, print the command line instead of running it
      --print=shell  the same, each argument quoted for a POSIX shell, to paste
                     into one or to run with sh -c
      --check        load each TEMPLATE-FILE without showing it, with the
                     ARGUMENTs after &quot;--&quot; as its parameters; print the command
                     line OK would run with the initial values (one line per
                     template; with --print=shell quoted for a shell), report
                     what keeps it from opening or OK from working, and warn
                     where it looks mistyped, each with FILE:1:COLUMN
      --each         on OK, run the command once for each ARGUMENT, with that
                     argument alone as %1% (and %1:dir%, ...): a value the
                     template gave follows each argument, a value typed holds
                     for every run; the runs show in a batch window, which
                     closes itself when every run succeeded (but with -o);
                     with --print and --check, one command line per run
      --jobs N       with --each, run N commands at once (1 by default; 0: one
                     per processor; at most 128), started in ARGUMENT order
      --remember     keep the values of each OK and show them when the template
                     is opened again; text, path and combo fields list the
                     values used last (Down opens the list)
      --forget       forget the values kept for TEMPLATE-FILE (one or more)
                     and exit
      --forget-all   forget the values kept for every template and exit
      --from-desktop the desktop opened TEMPLATE-FILE (its double-click gives
                     this): unless the template is trusted, the dialog shows
                     its line and the first OK asks before running anything.
                     Trusted are executable templates (chmod +x) and those in
                     ~/.local/share/cmdform/templates/, ~/.config/cmdform/ or
                     the system&apos;s cmdform folders ($XDG_DATA_DIRS/cmdform/)
  -h, --help         show this help and exit
  -V, --version      show the version and exit
      --             end of options
</source>
        <translation>オプション (テンプレートファイルの前のみ。その後ろはすべて引数です):
  -e, --show-errors  OK でコマンドをウィンドウなしで実行し、出力を保持する。
                     失敗したときだけ、出力とステータスをウィンドウに表示
                     する。cmdform は失敗した実行のステータスで終了する
  -o, --show-output  OK でコマンドを実行し、出力、エラー、終了ステータスを
                     ウィンドウに表示する。cmdform はそのステータスで終了する
      --no-output    OK でコマンドを単独で起動し、何も保持しない (設定に
                     output= がなければこれが既定)。-e、-o、--no-output は
                     最後に指定したものが有効
  -p, --print        OK でコマンドラインを実行せずに出力する
      --print=shell  同上。各引数を POSIX シェル用にクォートするので、
                     シェルに貼り付けたり sh -c で実行したりできる
      --check        各テンプレートファイルを表示せずに読み込み、&quot;--&quot; の後の
                     引数をパラメーターとする。OK が初期値で実行する
                     コマンドラインを出力し (テンプレートごとに 1 行。
                     --print=shell ではシェル用にクォート)、開けない原因や
                     OK が動かない原因を報告し、書き間違いらしい箇所を警告
                     する。いずれも ファイル:1:桁 の形式
      --each         OK で、引数ごとにコマンドを 1 回ずつ実行する。その引数
                     だけを %1% (と %1:dir% など) とする。テンプレートが
                     与えた値は引数ごとに変わり、入力した値はすべての実行で
                     同じになる。実行はバッチウィンドウに表示され、すべて
                     成功すると自動で閉じる (-o のときを除く)。--print と
                     --check では実行ごとに 1 行
      --jobs N       --each で N 個のコマンドを同時に実行する (既定は 1。
                     0 はプロセッサーごとに 1 つ。最大 128)。引数の順に開始
      --remember     OK ごとに値を保存し、次にテンプレートを開いたときに表示
                     する。テキスト、パス、コンボの各フィールドは最近使った
                     値を一覧する (下矢印で一覧を開く)
      --forget       テンプレートファイル (1 つ以上) について保存された値を
                     消去して終了する
      --forget-all   すべてのテンプレートについて保存された値を消去して
                     終了する
      --from-desktop デスクトップがテンプレートファイルを開いた (ダブル
                     クリック時に付く)。信頼されたテンプレートでなければ、
                     ダイアログはその行を表示し、最初の OK は何かを実行する
                     前に確認する。信頼されるのは実行可能なテンプレート
                     (chmod +x) と、~/.local/share/cmdform/templates/、
                     ~/.config/cmdform/、システムの cmdform フォルダー
                     ($XDG_DATA_DIRS/cmdform/) にあるもの
  -h, --help         このヘルプを表示して終了する
  -V, --version      バージョンを表示して終了する
      --             オプションの終わり
</translation>
    </message>
    <message>
        <source>Exit status:
  0  the command was started, or the dialog was closed (with --print: OK)
  1  an error kept the dialog from opening (with --print: also Cancel;
     with --check: a file has an error; warnings alone leave 0)
  2  the command line was wrong
  N  with --show-output: the status of the last command run (128 + signal
     number when a signal ended it); 0 when none ran; with --show-errors:
     the status of the last run that failed, 0 when none failed
  143, 129  with -e or -o, cmdform was sent SIGTERM or SIGHUP: it ended and
     left the commands still running to run on
  With --each: 0 when every run succeeded, 123 when any failed (as xargs
  says it), 130 when the user stopped the runs
</source>
        <translation>終了ステータス:
  0  コマンドを起動した、またはダイアログを閉じた (--print では OK)
  1  エラーでダイアログを開けなかった (--print ではキャンセルも。--check では
     ファイルにエラーがある。警告だけなら 0)
  2  コマンドラインが誤っていた
  N  --show-output では最後に実行したコマンドのステータス (シグナルで終了した
     ときは 128 + シグナル番号)。何も実行しなければ 0。--show-errors では
     最後に失敗した実行のステータス。失敗がなければ 0
  143, 129  -e または -o で、cmdform が SIGTERM または SIGHUP を受けた。
     cmdform は終了し、実行中のコマンドはそのまま実行を続ける
  --each のとき: すべて成功すれば 0、どれかが失敗すれば 123 (xargs と
  同じ)、ユーザーが停止した場合は 130
</translation>
    </message>
    <message>
        <source>--for knows no file manager &apos;%1&apos; (it knows %2)</source>
        <translation>--for はファイルマネージャー &apos;%1&apos; を知りません (知っているのは %2)</translation>
    </message>
    <message>
        <source>--for needs the file managers, separated by commas</source>
        <translation>--for にはファイルマネージャーをカンマ区切りで指定してください</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 works with --install-action only</source>
        <translation>%1 は --install-action と一緒にのみ使えます</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Options for file managers:
      --install-action TEMPLATE-FILE
                     make the template an entry of the file managers&apos; context
                     menus for this user, which opens its dialog with the
                     selected files as arguments (absolute paths); every file
                     written is listed. The entry passes on the options
                     -e, -o, --no-output, --each, --jobs and --remember given
                     with it. The template is copied into
                     ~/.local/share/cmdform/templates/ unless it is in a
                     folder of templates already
      --name TEXT    the entry&apos;s text (the template&apos;s file name without its
                     extension by default)
      --for MANAGERS the file managers to write for, separated by commas:
                     nautilus, nemo, caja, thunar, dolphin, pcmanfm-qt (those
                     found on PATH by default)
      --files PATTERNS
                     offer the entry on files whose names match, as in
                     &apos;*.jpg,*.png&apos; (Thunar, Caja, PCManFM-Qt; Nemo takes *.EXT)
      --mime TYPES   offer the entry on files of these types, as in
                     image/*,text/plain (Nemo, Caja, PCManFM-Qt, Dolphin;
                     Thunar by its kinds of file)
      --folders      offer the entry on folders too
      --force        replace an entry of the same name, or a file in its place
      --link         leave the template where it is instead of copying it
      --list-actions list the entries installed: name, file manager, file
      --uninstall-action NAME
                     remove what --install-action wrote for NAME, nothing else
      --list         list the templates found by name: a TEMPLATE-FILE without
                     a &quot;/&quot; that is no file here is looked up in
                     $XDG_DATA_HOME/cmdform/templates/, then in
                     $XDG_DATA_DIRS/cmdform/templates/ (grep: grep.cmdform)
</source>
        <translation>ファイルマネージャー用のオプション:
      --install-action テンプレートファイル
                     テンプレートをこのユーザーのファイルマネージャーの
                     コンテキストメニューの項目にする。項目は選択したファイル
                     を引数 (絶対パス) としてダイアログを開く。書き込んだ
                     ファイルはすべて一覧表示する。一緒に指定した -e、-o、
                     --no-output、--each、--jobs、--remember は項目に引き
                     継がれる。テンプレートは、すでにテンプレートフォルダーに
                     なければ ~/.local/share/cmdform/templates/ にコピーする
      --name テキスト 項目のテキスト (既定はテンプレートのファイル名から
                     拡張子を除いたもの)
      --for マネージャー
                     書き込む対象のファイルマネージャー (カンマ区切り):
                     nautilus、nemo、caja、thunar、dolphin、pcmanfm-qt
                     (既定は PATH で見つかったもの)
      --files パターン
                     名前が一致するファイルに項目を出す。例: &apos;*.jpg,*.png&apos;
                     (Thunar、Caja、PCManFM-Qt。Nemo は *.拡張子 のみ)
      --mime タイプ  これらのタイプのファイルに項目を出す。例:
                     image/*,text/plain (Nemo、Caja、PCManFM-Qt、Dolphin。
                     Thunar はファイルの種類ごと)
      --folders      フォルダーにも項目を出す
      --force        同じ名前の項目や、その場所にあるファイルを置き換える
      --link         テンプレートをコピーせずにその場所に残す
      --list-actions インストールした項目を一覧表示する: 名前、ファイル
                     マネージャー、ファイル
      --uninstall-action 名前
                     --install-action がその名前で書き込んだものだけを削除する
      --list         名前で見つかるテンプレートを一覧表示する。&quot;/&quot; を含まず、
                     ここにファイルとして存在しないテンプレートファイルは
                     $XDG_DATA_HOME/cmdform/templates/、次に
                     $XDG_DATA_DIRS/cmdform/templates/ で探す
                     (grep: grep.cmdform)
</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>&amp;Choose</source>
        <translation>選択(&amp;C)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>%1: done in %2</source>
        <translation>%1: %2 で完了</translation>
    </message>
    <message>
        <source>%1: failed with status %2</source>
        <translation>%1: ステータス %2 で失敗しました</translation>
    </message>
    <message>
        <source>The command is still running. Stop it, or leave it running on its own (its output is then discarded)?</source>
        <translation>コマンドはまだ実行中です。停止しますか、それとも単独で実行を続けさせますか (その場合、出力は破棄されます)?</translation>
    </message>
    <message>
        <source>&amp;Stop it</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Leave it running</source>
        <translation>実行を続ける(&amp;L)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n runs done in %2</source>
        <translation>
            <numerusform>%1: %n 件の実行が %2 で完了</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: stopped after %2</source>
        <translation>%1: %2 後に停止しました</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n runs failed</source>
        <translation>
            <numerusform>%1: %n 件中 %2 件の実行が失敗しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RawParameters</name>
    <message>
        <source>This template expects a file; it was opened without one.
%1 would reach the command as written. Open the template with the file (cmdform TEMPLATE FILE), or put the file&apos;s name in its place.</source>
        <translation>このテンプレートはファイルを必要としますが、ファイルなしで開かれました。
%1 が書かれたままコマンドに渡されます。ファイルを指定してテンプレートを開く (cmdform テンプレート ファイル) か、その箇所にファイル名を入力してください。</translation>
    </message>
</context>
<context>
    <name>RunTitle</name>
    <message>
        <source>command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>%L1 s</source>
        <translation>%L1 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
</context>
<context>
    <name>StateFolderStore</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 is not a file of kept values</source>
        <translation>%1 は保存された値のファイルではありません</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a folder of the user&apos;s own</source>
        <translation>%1 はシンボリックリンクであり、ユーザー自身のフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 は別のユーザーのものです</translation>
    </message>
    <message>
        <source>cannot keep values in %1</source>
        <translation>%1 に値を保存できません</translation>
    </message>
    <message>
        <source>cannot protect %1: %2</source>
        <translation>%1 を保護できません: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>%1 is damaged (%2)</source>
        <translation>%1 は壊れています (%2)</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>%1 をロックできません: %2</translation>
    </message>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>%1 の中に書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 を置き換えられません: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 を削除できません: %2</translation>
    </message>
</context>
<context>
    <name>TBatchModel</name>
    <message>
        <source>waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>failed to start</source>
        <translation>開始できませんでした</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>stopped before it started</source>
        <translation>開始前に停止</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>TBatchWindow</name>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Run failed again</source>
        <translation>失敗分を再実行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Progress of the batch</source>
        <translation>バッチの進行状況</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>実行一覧</translation>
    </message>
    <message>
        <source>One row for each run: what it runs for, its state and how long it ran. The selected run&apos;s output shows below.</source>
        <translation>実行ごとに 1 行: 対象、状態、実行時間。選択した実行の出力が下に表示されます。</translation>
    </message>
    <message>
        <source>Output of the selected run</source>
        <translation>選択した実行の出力</translation>
    </message>
    <message>
        <source>Runs the failed runs again, and only them.</source>
        <translation>失敗した実行だけをもう一度実行します。</translation>
    </message>
    <message>
        <source>Runs are still going on. Stop them, or leave those running to run on their own (their output is then discarded) and start no more?</source>
        <translation>まだ実行中のものがあります。停止しますか? それとも、実行中のものはそのまま続けさせ (出力は破棄されます)、新しい実行は開始しませんか?</translation>
    </message>
    <message>
        <source>&amp;Stop them</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Leave them running</source>
        <translation>実行を続ける(&amp;L)</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 / %L2</translation>
    </message>
    <message>
        <source>%L1 failed</source>
        <translation>失敗 %L1</translation>
    </message>
    <message>
        <source>%L1 stopped</source>
        <translation>停止 %L1</translation>
    </message>
    <message>
        <source>Not started yet.</source>
        <translation>まだ開始されていません。</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>何も出力されませんでした。</translation>
    </message>
    <message>
        <source>The output of this run was dropped to keep the batch within %1 MB of memory.</source>
        <translation>バッチのメモリーを %1 MB 以内に収めるため、この実行の出力を破棄しました。</translation>
    </message>
    <message>
        <source>The first %L1 lines of this run were dropped to keep within %2 KB of memory; the last %L3 are kept.</source>
        <translation>メモリーを %2 KB 以内に収めるため、この実行の最初の %L1 行を破棄しました。最後の %L3 行は残っています。</translation>
    </message>
</context>
<context>
    <name>TBrowseButton</name>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>the path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Choose %1 with the file chooser (F4).</source>
        <translation>ファイル選択ダイアログで%1を選びます (F4)。</translation>
    </message>
    <message>
        <source>The arrow offers a file or a folder; with Shift (Shift+F4) the button opens for a folder instead of a file, or the other way round.</source>
        <translation>矢印からファイルかフォルダーを選べます。Shift を押しながら (Shift+F4) だと、ファイルの代わりにフォルダー用に、またはその逆で開きます。</translation>
    </message>
    <message>
        <source>F4 opens the file chooser; Shift+F4 opens it for a folder instead of a file, or the other way round.</source>
        <translation>F4 でファイル選択ダイアログを開きます。Shift+F4 ではファイルの代わりにフォルダー用に、またはその逆で開きます。</translation>
    </message>
    <message>
        <source>Choose a &amp;File…</source>
        <translation>ファイルを選択(&amp;F)…</translation>
    </message>
    <message>
        <source>Choose a F&amp;older…</source>
        <translation>フォルダーを選択(&amp;O)…</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a row&apos;s caption, quoted</comment>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>TCommandLineBox</name>
    <message>
        <source>The command line</source>
        <translation>コマンドライン</translation>
    </message>
    <message>
        <source>&amp;Copy as shell command</source>
        <translation>シェルコマンドとしてコピー(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TDBusNotifier</name>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1 shows the command line and what the template may lack.</source>
        <translation>%1 でコマンドラインと、テンプレートに足りないかもしれないものを確認できます。</translation>
    </message>
    <message>
        <source> — run %1 started</source>
        <translation> — 実行 %1 を開始しました</translation>
    </message>
    <message>
        <source>cannot write the command line: %1</source>
        <translation>コマンドラインを書き出せません: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TOutputView</name>
    <message>
        <source>&amp;Wrap lines</source>
        <translation>行を折り返す(&amp;W)</translation>
    </message>
</context>
<context>
    <name>TOutputWindow</name>
    <message>
        <source>&amp;Wrap lines</source>
        <translation>行を折り返す(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>The command line</source>
        <translation>コマンドライン</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>What the command writes. A bar in the margin marks the lines from standard error.</source>
        <translation>コマンドが書き出す内容です。余白のバーは標準エラー出力の行を示します。</translation>
    </message>
    <message>
        <source>Answer to the command</source>
        <translation>コマンドへの応答</translation>
    </message>
    <message>
        <source>Enter sends the line to the command&apos;s input; Ctrl+D ends its input; Ctrl+C interrupts it.</source>
        <translation>Enter で行をコマンドの入力に送ります。Ctrl+D で入力を終え、Ctrl+C でコマンドを中断します。</translation>
    </message>
    <message>
        <source>Answer to the command, then Enter</source>
        <translation>コマンドへの応答を入力して Enter</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>The first %L1 lines were dropped to keep within %2 MB of memory; the last %L3 are kept.</source>
        <translation>メモリーを %2 MB 以内に収めるため、最初の %L1 行を破棄しました。最後の %L3 行は残っています。</translation>
    </message>
    <message>
        <source>Stopping, running for %1</source>
        <translation>停止中、実行時間 %1</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>実行中、経過時間 %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>What the command wrote; none of it went to standard error.</source>
        <translation>コマンドが書き出した内容です。標準エラー出力への出力はありません。</translation>
    </message>
    <message>
        <source>What the command wrote: %L1 of %L2 lines went to standard error, marked by a bar in the margin. The last of them: %3</source>
        <translation>コマンドが書き出した内容です。%L2 行のうち %L1 行が標準エラー出力で、余白のバーで示しています。最後の行: %3</translation>
    </message>
    <message>
        <source>Password (not shown), then Enter</source>
        <translation>パスワード (表示されません) を入力して Enter</translation>
    </message>
</context>
<context>
    <name>TRememberer</name>
    <message>
        <source>kept values ignored: %1</source>
        <translation>保存された値を無視しました: %1</translation>
    </message>
    <message>
        <source>values not kept: %1</source>
        <translation>値を保存しませんでした: %1</translation>
    </message>
</context>
<context>
    <name>TRunQuestionBox</name>
    <message>
        <source>Run this template&apos;s command?</source>
        <translation>このテンプレートのコマンドを実行しますか?</translation>
    </message>
    <message>
        <source>The command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>実行(&amp;R)</translation>
    </message>
    <message>
        <source>This template is not one of yours: it is not executable and lies outside your template folders, so it may come from anywhere. OK runs this command:</source>
        <translation>このテンプレートはあなたのものではありません。実行可能ではなく、テンプレートフォルダーの外にあるため、どこから来たものかわかりません。OK を押すと次のコマンドを実行します:</translation>
    </message>
    <message>
        <source>To trust the template from now on, make it executable (chmod +x) or move it to ~/.local/share/cmdform/templates/.</source>
        <translation>今後このテンプレートを信頼するには、実行可能にする (chmod +x) か、~/.local/share/cmdform/templates/ に移動してください。</translation>
    </message>
</context>
<context>
    <name>TUntrustedNotice</name>
    <message>
        <source>Not one of your templates: check what it runs.</source>
        <translation>あなたのテンプレートではありません。何を実行するか確認してください。</translation>
    </message>
    <message>
        <source>The template&apos;s command line</source>
        <translation>テンプレートのコマンドライン</translation>
    </message>
</context>
<context>
    <name>TWaitingNotice</name>
    <message>
        <source>waiting for %1 to be written</source>
        <translation>%1 が書き込まれるのを待っています</translation>
    </message>
    <message>
        <source>cmdform is waiting for %1 to be written.</source>
        <translation>cmdform は %1 が書き込まれるのを待っています。</translation>
    </message>
</context>
<context>
    <name>ThunarActionsFile</name>
    <message>
        <source>Thunar&apos;s uca.xml is left as it is: %1</source>
        <translation>Thunar の uca.xml は変更しません: %1</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>its root element is not &lt;actions&gt;</source>
        <translation>ルート要素が &lt;actions&gt; ではありません</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>it has no &lt;actions&gt; element</source>
        <translation>&lt;actions&gt; 要素がありません</translation>
    </message>
</context>
<context>
    <name>UserRememberer</name>
    <message>
        <source>there is no home folder to keep values in (HOME is not set, nor XDG_STATE_HOME)</source>
        <translation>値を保存するホームフォルダーがありません (HOME も XDG_STATE_HOME も設定されていません)</translation>
    </message>
    <message>
        <source>values are not kept: %1</source>
        <translation>値は保存されません: %1</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>%1: cannot be read as an INI file; its settings are ignored</source>
        <translation>%1: INI ファイルとして読めません。設定は無視されます</translation>
    </message>
    <message>
        <source>%1: remember=%2 is not true or false</source>
        <translation>%1: remember=%2 は true でも false でもありません</translation>
    </message>
    <message>
        <source>%1: history=%2 is not a number of values</source>
        <translation>%1: history=%2 は値の個数ではありません</translation>
    </message>
    <message>
        <source>%1: output=%2 is not never, errors or always</source>
        <translation>%1: output=%2 は never、errors、always のいずれでもありません</translation>
    </message>
    <message>
        <source>%1: notify-after=%2 is not a number of seconds</source>
        <translation>%1: notify-after=%2 は秒数ではありません</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot open the dialog: no display (DISPLAY is not set)</source>
        <translation>ダイアログを開けません: ディスプレイがありません (DISPLAY が設定されていません)</translation>
    </message>
</context>
</TS>
