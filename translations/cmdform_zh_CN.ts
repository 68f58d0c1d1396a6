<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ActionInstaller</name>
    <message>
        <source>no home folder (HOME is not an absolute path) to install actions in</source>
        <translation>没有可安装操作的主文件夹（HOME 不是绝对路径）</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>cannot make the folder of %1</source>
        <translation>无法创建 %1 所在的文件夹</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>no file manager found on PATH: name those to write for with --for (%1)</source>
        <translation>在 PATH 中找不到文件管理器：请用 --for 指定要写入的文件管理器（%1）</translation>
    </message>
    <message>
        <source>cannot find the template &apos;%1&apos;</source>
        <translation>找不到模板“%1”</translation>
    </message>
    <message>
        <source>%1 is too large to be a template</source>
        <translation>%1 太大，不能作为模板</translation>
    </message>
    <message>
        <source>%1 holds another template of that name: --force replaces it, --link leaves the template where it is</source>
        <translation>%1 中已有同名的另一个模板：--force 会替换它，--link 则让模板留在原处</translation>
    </message>
    <message>
        <source>%1 is there already: --force replaces it</source>
        <translation>%1 已存在：--force 会替换它</translation>
    </message>
    <message>
        <source>an action named &apos;%1&apos; is installed already (%2): --force replaces it</source>
        <translation>名为“%1”的操作已经安装（%2）：--force 会替换它</translation>
    </message>
    <message>
        <source>no action named &apos;%1&apos; was installed (--list-actions lists them)</source>
        <translation>没有安装名为“%1”的操作（--list-actions 可列出它们）</translation>
    </message>
</context>
<context>
    <name>ActionText</name>
    <message>
        <source>Nemo offers an action by a file&apos;s extension only, not for &apos;%1&apos;: give patterns such as *.jpg, or leave Nemo out with --for</source>
        <translation>Nemo 只能按文件扩展名提供操作，无法用于“%1”：请给出 *.jpg 这样的模式，或用 --for 排除 Nemo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot name an action</source>
        <translation>“%1”不能用作操作名称</translation>
    </message>
    <message>
        <source>an action&apos;s name holds no &apos;/&apos; and no control character: &apos;%1&apos;</source>
        <translation>操作名称不能包含“/”或控制字符：“%1”</translation>
    </message>
    <message>
        <source>a template whose path holds &apos;%&apos; or a control character cannot go into an action (file managers expand them): &apos;%1&apos;; rename it or let it be copied</source>
        <translation>路径中含有“%”或控制字符的模板不能放入操作（文件管理器会展开它们）：“%1”；请重命名或让它被复制</translation>
    </message>
</context>
<context>
    <name>ExecLimits</name>
    <message>
        <source>an argument takes %1 bytes, more than the system allows for one (%2)</source>
        <translation>一个参数占用 %1 字节，超过了系统对单个参数的上限（%2）</translation>
    </message>
    <message>
        <source>the command line takes %1 bytes, more than the system allows (%2)</source>
        <translation>命令行占用 %1 字节，超过了系统的上限（%2）</translation>
    </message>
</context>
<context>
    <name>ExitStatus</name>
    <message>
        <source>exited with status %1</source>
        <translation>已退出，状态码 %1</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>被信号 %1 终止</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>the command line names no program</source>
        <translation>命令行中没有指定程序</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;: %2</source>
        <translation>无法运行“%1”：%2</translation>
    </message>
    <message>
        <source>it is no program, and a document or URL is opened without arguments; the command line gives it some</source>
        <translation>它不是程序，文档或 URL 只能不带参数打开，但命令行给了参数</translation>
    </message>
    <message>
        <source>not found in PATH; ./%1 is the program of that name in the current folder</source>
        <translation>在 PATH 中找不到；当前文件夹中同名的程序是 ./%1</translation>
    </message>
    <message>
        <source>not found in PATH</source>
        <translation>在 PATH 中找不到</translation>
    </message>
    <message>
        <source>it is not executable (chmod +x %1)</source>
        <translation>它不可执行（chmod +x %1）</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>命令行中含有 NUL 字节</translation>
    </message>
    <message>
        <source>it is a folder, not a program</source>
        <translation>它是文件夹，不是程序</translation>
    </message>
    <message>
        <source>it is not a program, and no application to open it could be started</source>
        <translation>它不是程序，也无法启动用来打开它的应用程序</translation>
    </message>
</context>
<context>
    <name>MissingTemplate</name>
    <message>
        <source>cmdform needs a template file, and none was given.

Open a template (a .cmdform file) with cmdform: double-click it in the file manager, or choose cmdform under &quot;Open With&quot;. In a terminal:

    cmdform TEMPLATE-FILE [ARGUMENT]...</source>
        <translation>cmdform 需要一个模板文件，但没有给出。

请用 cmdform 打开模板（.cmdform 文件）：在文件管理器中双击它，或在“打开方式”中选择 cmdform。在终端中：

    cmdform 模板文件 [参数]...</translation>
    </message>
    <message>
        <source>no template file given</source>
        <translation>未指定模板文件</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>--forget needs the template file whose values are to be forgotten</source>
        <translation>--forget 需要指定要忘记其值的模板文件</translation>
    </message>
    <message>
        <source>--forget-all takes no template file</source>
        <translation>--forget-all 不接受模板文件</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>--show-output and --print cannot be used together</source>
        <translation>--show-output 和 --print 不能同时使用</translation>
    </message>
    <message>
        <source>--show-errors and --print cannot be used together</source>
        <translation>--show-errors 和 --print 不能同时使用</translation>
    </message>
    <message>
        <source>Usage: cmdform [OPTION]... TEMPLATE-FILE [ARGUMENT]...
Try &apos;cmdform --help&apos; for more information.
</source>
        <translation>用法：cmdform [选项]... 模板文件 [参数]...
运行“cmdform --help”获取更多信息。
</translation>
    </message>
    <message>
        <source>Usage: cmdform [OPTION]... TEMPLATE-FILE [ARGUMENT]...
  or:  cmdform --check TEMPLATE-FILE... [-- ARGUMENT...]
Shows a dialog built from the first line of TEMPLATE-FILE and, on OK, runs the
command line made of the template&apos;s text and the values entered.
</source>
        <translation>用法：cmdform [选项]... 模板文件 [参数]...
  或：  cmdform --check 模板文件... [-- 参数...]
根据模板文件的第一行生成对话框，按“确定”时运行由模板文本和所填的值
组成的命令行。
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
        <translation>模板语法：
  &lt;...&gt; 之外的文本是原样的命令文本；&lt;&lt;&gt; 表示 &lt;，&lt;&gt;&gt; 表示 &gt;。
  &lt;类型|标题|...&gt; 定义一个输入项；类型前的“@”使其获得焦点。
    &lt;It|标题&gt;  &lt;It|-&gt;                    标题行、分隔线
    &lt;Is|名称|初始文本&gt;                   文本字段
    &lt;Ip|文件|初始路径&gt;                   带文件系统补全的路径字段
    &lt;Ic|浏览器|firefox|chromium&gt;         可编辑的组合框
    &lt;Im|模式|快|-f|慢|-s&gt;                只能选择的列表：显示文本、值、...
    &lt;Ix|详细|-v|-q&gt;                      复选框：选中的值、未选中的值
    &lt;Ir|级别|低|1|高|2&gt;                  单选按钮：文本、值、...
    &lt;2&gt;                                  再次使用第二个定义的值
  %1%、%2%、... 是参数；%1*% 是从第一个起的所有参数，各自加引号；
  %1:dir%、%1:name%、%1:stem%、%1:ext% 是把 %1% 当作文件名时的各部分
  （a.tar.gz：a.tar 和 .gz），%1:path% 是 %1% 的绝对路径（前面加上当前
  文件夹）；%CMDFORM_TEMPLATE% 和 %CMDFORM_DIR% 是模板的路径和文件夹；
  环境中的任何 %NAME% 都会被替换为其值。在路径字段中，~/ 表示主文件夹。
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
        <translation>设置，位于 $XDG_CONFIG_HOME/cmdform/cmdform.conf（~/.config/cmdform/cmdform.conf）：
  remember=true  对所有模板等同于 --remember
  history=0      保存值但不生成列表（history=N：包含 N 个值的列表；默认
                 10，最多 50）
  output=errors  没有 -e、-o 或 --no-output 时“确定”的行为：never（独立启动
                 命令；默认）、errors（同 -e）、always（同 -o）
  notify-after=N 以 -e 或 -o 运行、耗时 N 秒或更久、且结束时 cmdform 没有
                 活动窗口的命令，会通过桌面通知告知（默认 10；0：从不）
保存的值位于 $XDG_STATE_HOME/cmdform（~/.local/state/cmdform）。
</translation>
    </message>
    <message>
        <source>Keys: Enter = OK; Shift+OK runs and keeps the dialog open; Alt+OK shows the
command line; Escape = Cancel; F4 in a path field (or its &quot;...&quot; button) opens
the file chooser; Shift+F4 picks a folder instead of a file, or the other way.
</source>
        <translation>按键：Enter =“确定”；Shift+确定 运行命令并保持对话框打开；Alt+确定 显示
命令行；Esc =“取消”；在路径字段中按 F4（或点它的“...”按钮）打开文件
选择器；Shift+F4 改为选择文件夹而不是文件，或者反过来。
</translation>
    </message>
    <message>
        <source>--jobs needs the number of runs to go at once (0: one per processor), not &apos;%1&apos;</source>
        <translation>--jobs 需要同时运行的数量（0：每个处理器一个），而不是“%1”</translation>
    </message>
    <message>
        <source>--jobs %1 is more than %2: %2 runs go at once</source>
        <translation>--jobs %1 超过了 %2：同时运行 %2 个</translation>
    </message>
    <message>
        <source>--jobs works with --each only</source>
        <translation>--jobs 只能与 --each 一起使用</translation>
    </message>
    <message>
        <source>--check --each needs the parameters after &quot;--&quot;, one run each</source>
        <translation>--check --each 需要“--”之后的参数，每个参数运行一次</translation>
    </message>
    <message>
        <source>--each needs at least one file after the template, one run each</source>
        <translation>--each 需要模板之后至少一个文件，每个文件运行一次</translation>
    </message>
    <message>
        <source>--jobs needs the number of runs to go at once</source>
        <translation>--jobs 需要同时运行的数量</translation>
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
        <translation>选项（只能放在模板文件之前；其后的一切都是参数）：
  -e, --show-errors  按“确定”时在无窗口的情况下运行命令并保留其输出；
                     仅在失败时于窗口中显示输出及状态；cmdform 以失败运行
                     的状态退出
  -o, --show-output  按“确定”时运行命令，并在窗口中显示其输出、错误和退出
                     状态；cmdform 以该状态退出
      --no-output    按“确定”时独立启动命令，不保留任何内容（除非设置中写了
                     output=，否则这是默认值）；-e、-o 和 --no-output 以最后
                     一个为准
  -p, --print        按“确定”时输出命令行而不运行
      --print=shell  同上，但每个参数都按 POSIX shell 的规则加引号，可粘贴到
                     shell 中或用 sh -c 运行
      --check        加载每个模板文件但不显示，以“--”之后的参数作为其参数；
                     输出“确定”以初始值会运行的命令行（每个模板一行；使用
                     --print=shell 时按 shell 规则加引号），报告妨碍打开或
                     妨碍“确定”工作的问题，并对疑似笔误之处给出警告，均带
                     文件:1:列 位置
      --each         按“确定”时对每个参数各运行一次命令，以该参数单独作为
                     %1%（及 %1:dir% 等）：模板给出的值随每个参数而变，输入
                     的值对所有运行都相同；各次运行显示在批处理窗口中，全部
                     成功时窗口自动关闭（使用 -o 时除外）；配合 --print 和
                     --check 时每次运行一行命令行
      --jobs N       配合 --each 同时运行 N 个命令（默认 1；0：每个处理器
                     一个；最多 128），按参数顺序启动
      --remember     保存每次“确定”时的值，下次打开模板时显示；文本、路径和
                     组合框字段会列出最近用过的值（按下方向键打开列表）
      --forget       忘记为模板文件（一个或多个）保存的值，然后退出
      --forget-all   忘记为所有模板保存的值，然后退出
      --from-desktop 由桌面打开了模板文件（双击时会带上此选项）：除非模板
                     受信任，对话框会显示其命令行，且第一次按“确定”时会在
                     运行前询问。受信任的是可执行的模板（chmod +x），以及
                     位于 ~/.local/share/cmdform/templates/、
                     ~/.config/cmdform/ 或系统 cmdform 文件夹
                     （$XDG_DATA_DIRS/cmdform/）中的模板
  -h, --help         显示此帮助并退出
  -V, --version      显示版本并退出
      --             选项结束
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
        <translation>退出状态：
  0  命令已启动，或对话框已关闭（使用 --print 时：按了“确定”）
  1  出错导致对话框无法打开（使用 --print 时也包括“取消”；使用 --check 时：
     某个文件有错误；仅有警告时仍为 0）
  2  命令行有误
  N  使用 --show-output 时：最后运行的命令的状态（被信号终止时为 128 + 信号
     编号）；没有运行过命令时为 0；使用 --show-errors 时：最后一次失败运行
     的状态，没有失败时为 0
  143, 129  使用 -e 或 -o 时 cmdform 收到了 SIGTERM 或 SIGHUP：它已退出，
     仍在运行的命令继续运行
  使用 --each 时：全部运行成功为 0，有运行失败为 123（与 xargs 相同），
  用户停止时为 130
</translation>
    </message>
    <message>
        <source>--for knows no file manager &apos;%1&apos; (it knows %2)</source>
        <translation>--for 不认识文件管理器“%1”（可用的有 %2）</translation>
    </message>
    <message>
        <source>--for needs the file managers, separated by commas</source>
        <translation>--for 需要文件管理器名称，以逗号分隔</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 works with --install-action only</source>
        <translation>%1 只能与 --install-action 一起使用</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数“%1”</translation>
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
        <translation>文件管理器选项：
      --install-action 模板文件
                     为当前用户把模板加入各文件管理器的右键菜单；该菜单项
                     以所选文件为参数（绝对路径）打开模板的对话框；会列出
                     写入的每个文件。一起给出的 -e、-o、--no-output、
                     --each、--jobs 和 --remember 选项会写入菜单项。模板
                     若不在模板文件夹中，会被复制到
                     ~/.local/share/cmdform/templates/
      --name 文本    菜单项的文字（默认为去掉扩展名的模板文件名）
      --for 管理器   要写入的文件管理器，以逗号分隔：nautilus、nemo、caja、
                     thunar、dolphin、pcmanfm-qt（默认为 PATH 中找到的）
      --files 模式   只对名称匹配的文件显示菜单项，如 &apos;*.jpg,*.png&apos;
                     （Thunar、Caja、PCManFM-Qt；Nemo 只接受 *.扩展名）
      --mime 类型    只对这些类型的文件显示菜单项，如 image/*,text/plain
                     （Nemo、Caja、PCManFM-Qt、Dolphin；Thunar 按其文件种类）
      --folders      对文件夹也显示菜单项
      --force        替换同名的菜单项，或占据其位置的文件
      --link         让模板留在原处，而不复制
      --list-actions 列出已安装的菜单项：名称、文件管理器、文件
      --uninstall-action 名称
                     只删除 --install-action 为该名称写入的内容
      --list         列出可按名称找到的模板：不含“/”且在当前文件夹中不存在
                     的模板文件会先在 $XDG_DATA_HOME/cmdform/templates/ 中
                     查找，再在 $XDG_DATA_DIRS/cmdform/templates/ 中查找
                     （grep：grep.cmdform）
</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>&amp;Choose</source>
        <translation>选择(&amp;C)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>%1: done in %2</source>
        <translation>%1：用时 %2 完成</translation>
    </message>
    <message>
        <source>%1: failed with status %2</source>
        <translation>%1：失败，状态码 %2</translation>
    </message>
    <message>
        <source>The command is still running. Stop it, or leave it running on its own (its output is then discarded)?</source>
        <translation>命令仍在运行。要停止它，还是让它自行继续运行（其输出将被丢弃）？</translation>
    </message>
    <message>
        <source>&amp;Stop it</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Leave it running</source>
        <translation>继续运行(&amp;L)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n runs done in %2</source>
        <translation>
            <numerusform>%1：%n 次运行在 %2 内完成</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: stopped after %2</source>
        <translation>%1：%2 后已停止</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n runs failed</source>
        <translation>
            <numerusform>%1：%n 次运行中有 %2 次失败</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RawParameters</name>
    <message>
        <source>This template expects a file; it was opened without one.
%1 would reach the command as written. Open the template with the file (cmdform TEMPLATE FILE), or put the file&apos;s name in its place.</source>
        <translation>此模板需要一个文件，但打开时没有提供。
%1 会按原样传给命令。请带上文件打开模板（cmdform 模板 文件），或在其位置填入文件名。</translation>
    </message>
</context>
<context>
    <name>RunTitle</name>
    <message>
        <source>command</source>
        <translation>命令</translation>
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
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a file of kept values</source>
        <translation>%1 不是保存值的文件</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a folder of the user&apos;s own</source>
        <translation>%1 是符号链接，而不是用户自己的文件夹</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 属于其他用户</translation>
    </message>
    <message>
        <source>cannot keep values in %1</source>
        <translation>无法在 %1 中保存值</translation>
    </message>
    <message>
        <source>cannot protect %1: %2</source>
        <translation>无法保护 %1：%2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>%1 is damaged (%2)</source>
        <translation>%1 已损坏（%2）</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>无法锁定 %1：%2</translation>
    </message>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>无法在 %1 中写入：%2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
</context>
<context>
    <name>TBatchModel</name>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>failed to start</source>
        <translation>无法启动</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>stopped before it started</source>
        <translation>启动前已停止</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>用时</translation>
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
        <translation>重新运行失败项(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Progress of the batch</source>
        <translation>批处理进度</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>运行列表</translation>
    </message>
    <message>
        <source>One row for each run: what it runs for, its state and how long it ran. The selected run&apos;s output shows below.</source>
        <translation>每次运行一行：运行对象、状态和运行时长。所选运行的输出显示在下方。</translation>
    </message>
    <message>
        <source>Output of the selected run</source>
        <translation>所选运行的输出</translation>
    </message>
    <message>
        <source>Runs the failed runs again, and only them.</source>
        <translation>重新运行失败的运行，且仅运行这些。</translation>
    </message>
    <message>
        <source>Runs are still going on. Stop them, or leave those running to run on their own (their output is then discarded) and start no more?</source>
        <translation>仍有运行在进行。要停止它们，还是让正在运行的继续独自运行（其输出将被丢弃）并不再启动新的运行？</translation>
    </message>
    <message>
        <source>&amp;Stop them</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Leave them running</source>
        <translation>继续运行(&amp;L)</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 / %L2</translation>
    </message>
    <message>
        <source>%L1 failed</source>
        <translation>失败 %L1</translation>
    </message>
    <message>
        <source>%L1 stopped</source>
        <translation>已停止 %L1</translation>
    </message>
    <message>
        <source>Not started yet.</source>
        <translation>尚未开始。</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>没有任何输出。</translation>
    </message>
    <message>
        <source>The output of this run was dropped to keep the batch within %1 MB of memory.</source>
        <translation>为使批处理的内存保持在 %1 MB 以内，已丢弃此次运行的输出。</translation>
    </message>
    <message>
        <source>The first %L1 lines of this run were dropped to keep within %2 KB of memory; the last %L3 are kept.</source>
        <translation>为使内存保持在 %2 KB 以内，已丢弃此次运行的前 %L1 行；保留了最后 %L3 行。</translation>
    </message>
</context>
<context>
    <name>TBrowseButton</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>the path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Choose %1 with the file chooser (F4).</source>
        <translation>用文件选择器选择%1（F4）。</translation>
    </message>
    <message>
        <source>The arrow offers a file or a folder; with Shift (Shift+F4) the button opens for a folder instead of a file, or the other way round.</source>
        <translation>箭头可选择文件或文件夹；按住 Shift（Shift+F4）时，按钮改为选择文件夹而不是文件，或者反过来。</translation>
    </message>
    <message>
        <source>F4 opens the file chooser; Shift+F4 opens it for a folder instead of a file, or the other way round.</source>
        <translation>F4 打开文件选择器；Shift+F4 改为选择文件夹而不是文件，或者反过来。</translation>
    </message>
    <message>
        <source>Choose a &amp;File…</source>
        <translation>选择文件(&amp;F)…</translation>
    </message>
    <message>
        <source>Choose a F&amp;older…</source>
        <translation>选择文件夹(&amp;O)…</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a row&apos;s caption, quoted</comment>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>TCommandLineBox</name>
    <message>
        <source>The command line</source>
        <translation>命令行</translation>
    </message>
    <message>
        <source>&amp;Copy as shell command</source>
        <translation>复制为 Shell 命令(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TDBusNotifier</name>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1 shows the command line and what the template may lack.</source>
        <translation>%1 可显示命令行以及模板可能缺少的内容。</translation>
    </message>
    <message>
        <source> — run %1 started</source>
        <translation> — 第 %1 次运行已开始</translation>
    </message>
    <message>
        <source>cannot write the command line: %1</source>
        <translation>无法写出命令行：%1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TOutputView</name>
    <message>
        <source>&amp;Wrap lines</source>
        <translation>自动换行(&amp;W)</translation>
    </message>
</context>
<context>
    <name>TOutputWindow</name>
    <message>
        <source>&amp;Wrap lines</source>
        <translation>自动换行(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>The command line</source>
        <translation>命令行</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>What the command writes. A bar in the margin marks the lines from standard error.</source>
        <translation>命令输出的内容。边距中的竖条标出来自标准错误输出的行。</translation>
    </message>
    <message>
        <source>Answer to the command</source>
        <translation>对命令的回复</translation>
    </message>
    <message>
        <source>Enter sends the line to the command&apos;s input; Ctrl+D ends its input; Ctrl+C interrupts it.</source>
        <translation>按 Enter 将此行发送给命令的输入；Ctrl+D 结束输入；Ctrl+C 中断命令。</translation>
    </message>
    <message>
        <source>Answer to the command, then Enter</source>
        <translation>输入对命令的回复，然后按 Enter</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>The first %L1 lines were dropped to keep within %2 MB of memory; the last %L3 are kept.</source>
        <translation>为使内存保持在 %2 MB 以内，已丢弃前 %L1 行；保留了最后 %L3 行。</translation>
    </message>
    <message>
        <source>Stopping, running for %1</source>
        <translation>正在停止，已运行 %1</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>已运行 %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>What the command wrote; none of it went to standard error.</source>
        <translation>命令输出的内容；没有任何内容写到标准错误输出。</translation>
    </message>
    <message>
        <source>What the command wrote: %L1 of %L2 lines went to standard error, marked by a bar in the margin. The last of them: %3</source>
        <translation>命令输出的内容：%L2 行中有 %L1 行写到了标准错误输出，由边距中的竖条标出。最后一行：%3</translation>
    </message>
    <message>
        <source>Password (not shown), then Enter</source>
        <translation>输入密码（不显示），然后按 Enter</translation>
    </message>
</context>
<context>
    <name>TRememberer</name>
    <message>
        <source>kept values ignored: %1</source>
        <translation>已忽略保存的值：%1</translation>
    </message>
    <message>
        <source>values not kept: %1</source>
        <translation>未保存值：%1</translation>
    </message>
</context>
<context>
    <name>TRunQuestionBox</name>
    <message>
        <source>Run this template&apos;s command?</source>
        <translation>运行此模板的命令吗？</translation>
    </message>
    <message>
        <source>The command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>运行(&amp;R)</translation>
    </message>
    <message>
        <source>This template is not one of yours: it is not executable and lies outside your template folders, so it may come from anywhere. OK runs this command:</source>
        <translation>此模板不是你自己的：它不可执行，且位于你的模板文件夹之外，因此可能来自任何地方。“确定”将运行此命令：</translation>
    </message>
    <message>
        <source>To trust the template from now on, make it executable (chmod +x) or move it to ~/.local/share/cmdform/templates/.</source>
        <translation>若要今后信任此模板，请使其可执行（chmod +x），或将其移到 ~/.local/share/cmdform/templates/。</translation>
    </message>
</context>
<context>
    <name>TUntrustedNotice</name>
    <message>
        <source>Not one of your templates: check what it runs.</source>
        <translation>这不是你的模板：请检查它会运行什么。</translation>
    </message>
    <message>
        <source>The template&apos;s command line</source>
        <translation>模板的命令行</translation>
    </message>
</context>
<context>
    <name>TWaitingNotice</name>
    <message>
        <source>waiting for %1 to be written</source>
        <translation>正在等待写入 %1</translation>
    </message>
    <message>
        <source>cmdform is waiting for %1 to be written.</source>
        <translation>cmdform 正在等待写入 %1。</translation>
    </message>
</context>
<context>
    <name>ThunarActionsFile</name>
    <message>
        <source>Thunar&apos;s uca.xml is left as it is: %1</source>
        <translation>Thunar 的 uca.xml 保持原样：%1</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>它不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>its root element is not &lt;actions&gt;</source>
        <translation>其根元素不是 &lt;actions&gt;</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>it has no &lt;actions&gt; element</source>
        <translation>其中没有 &lt;actions&gt; 元素</translation>
    </message>
</context>
<context>
    <name>UserRememberer</name>
    <message>
        <source>there is no home folder to keep values in (HOME is not set, nor XDG_STATE_HOME)</source>
        <translation>没有可保存值的主文件夹（HOME 和 XDG_STATE_HOME 均未设置）</translation>
    </message>
    <message>
        <source>values are not kept: %1</source>
        <translation>不会保存值：%1</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>%1: cannot be read as an INI file; its settings are ignored</source>
        <translation>%1：无法作为 INI 文件读取；其设置被忽略</translation>
    </message>
    <message>
        <source>%1: remember=%2 is not true or false</source>
        <translation>%1：remember=%2 既不是 true 也不是 false</translation>
    </message>
    <message>
        <source>%1: history=%2 is not a number of values</source>
        <translation>%1：history=%2 不是值的个数</translation>
    </message>
    <message>
        <source>%1: output=%2 is not never, errors or always</source>
        <translation>%1：output=%2 不是 never、errors 或 always</translation>
    </message>
    <message>
        <source>%1: notify-after=%2 is not a number of seconds</source>
        <translation>%1：notify-after=%2 不是秒数</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot open the dialog: no display (DISPLAY is not set)</source>
        <translation>无法打开对话框：没有显示器（未设置 DISPLAY）</translation>
    </message>
</context>
</TS>
