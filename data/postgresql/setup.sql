-- Quizmo's results and lessons on the school's PostgreSQL server.
--
-- Run as a superuser (the postgres account), in the database the desks send
-- to; running it again changes nothing, and it brings a server set up by an
-- earlier Quizmo up to this one in place, its runs kept:
--
--     psql -d quizmo -f setup.sql
--
-- It makes the tables (the runs the same as each desk's own history, at the
-- schema version below; the lessons the server's own), the functions desks
-- and teachers go through, and three roles:
--   quizmo_desk     may store practice runs through quizmo_store_run and
--                   take lessons through the desk's lesson functions
--                   (quizmo_open_lessons, quizmo_join_lesson,
--                   quizmo_attempt, quizmo_attempt_state, quizmo_answer,
--                   quizmo_finish_attempt),
--                   and nothing else: no table, no sequence;
--   quizmo_teacher  may read every run and answer and the list of lessons,
--                   hand lessons out (quizmo_hand_out), close its own
--                   (quizmo_close_lesson), accept an answer to one of its
--                   own as right (quizmo_accept_answer: a wrong key put
--                   right, with a note in lesson_key_changes), pause them and
--                   give extra time (quizmo_pause_lesson,
--                   quizmo_extend_time), read a pupil's own test
--                   (quizmo_attempt_variant) and watch them
--                   (quizmo_lesson_pupils, quizmo_lesson_board,
--                   quizmo_lesson_version, quizmo_my_lessons); it may take
--                   a lesson as a desk does, to try it out;
--   quizmo_writer   owns the functions below and holds exactly what they
--                   need; no one logs in as it.
-- A desk's login:    CREATE ROLE desk07 LOGIN PASSWORD '...' IN ROLE quizmo_desk;
-- A teacher's login: CREATE ROLE mrsmith LOGIN PASSWORD '...' IN ROLE quizmo_teacher;
-- Give each desk a login of its own: a session sees the statements of other
-- sessions of its own login (pg_stat_activity), and so would see another
-- desk's answers and its attempt's secret on their way.
--
-- How desks reach the server. The desk's password is on the desk, so every
-- pupil can use the desk's login with any PostgreSQL client. A desk therefore
-- never touches a table: each thing a desk may do is one function that
-- checks everything it is given and writes it in one transaction. Every
-- such function is made as quizmo_store_run is:
--   SECURITY DEFINER          it runs with its owner's privileges;
--   OWNER TO quizmo_writer    a role with only what the functions need
--                             (never a superuser);
--   SET search_path = public, pg_temp
--                             names are looked up in Quizmo's schema only,
--                             never in one a caller could put objects in
--                             (PostgreSQL's advice for SECURITY DEFINER);
--   SET lock_timeout          no call waits without a limit for a lock
--                             another session holds;
--   REVOKE ALL ... FROM PUBLIC, then GRANT EXECUTE to the roles meant;
--   refusals as RAISE EXCEPTION ... USING ERRCODE = 'QZ001' with a message
--                             in plain words: the desk keeps the message
--                             with what was refused and does not send it
--                             again ('QZ002': the desk and the server are of
--                             different schema versions, which another
--                             Quizmo, not another try, puts right; from
--                             quizmo_answer, which takes no version: the
--                             teacher has paused the lesson, and the desk
--                             sends the answer again once it goes on);
--   sizes bounded             each function's comment says what it takes
--                             at most.
-- The tables' owner (whoever runs this script) stays the only one who can
-- change them.
--
-- Lessons. A teacher hands a test out to a class or room as a lesson: the
-- questions as a pupil sees them (lesson_questions) and, apart, their right
-- answers (lesson_keys), which only the functions' owner reads. A desk of
-- that room joins it as a pupil's attempt and gets a secret made here (244
-- random bits; only its SHA-256 is kept), which every later call of that
-- attempt gives. Each answer is marked here, by the rules the desks mark
-- practice runs by (src/core/answermarker.cpp), and the desk gets the
-- verdict without the right answer. When an attempt ends (the pupil
-- finishes or stops, or the teacher closes the lesson) it is kept in runs
-- and answers as a practice run is, with runs.lesson_id, for the class's
-- results. A lesson may be set as an exam (lessons.settings): each pupil
-- asked some of its questions, in an order of their own, drawn from a seed
-- made here at the join; a time limit kept by this server's clock; the
-- verdicts kept from the desk until the attempt ends or the lesson closes;
-- a number of attempts per pupil. The server signals on two channels
-- (LISTEN): quizmo_lessons when a lesson is handed out, paused, given extra
-- time or closed (the payload: its room), and quizmo_lesson_progress when
-- a pupil joins or ends, or the teacher pauses, gives extra time, closes or
-- puts a key right (the payload: the lesson's id). An answer signals
-- nothing: the teacher's window asks quizmo_lesson_version instead.

\set ON_ERROR_STOP on

BEGIN;

-- One upgrade at a time: a second psql running this waits here.
DO $$ BEGIN PERFORM pg_advisory_xact_lock(7350235); END $$;

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'quizmo_desk') THEN
        CREATE ROLE quizmo_desk NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'quizmo_teacher') THEN
        CREATE ROLE quizmo_teacher NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'quizmo_writer') THEN
        CREATE ROLE quizmo_writer NOLOGIN;
    END IF;
END
$$;

-- No one but the owner makes objects in the schema the functions look in.
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

-- The columns in the order a desk's upgrades add them, so that both read
-- alike. Ids are the server's own: no one may give one.
CREATE TABLE IF NOT EXISTS runs (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    ended_at TEXT NOT NULL,          -- UTC, ISO 8601 with milliseconds
    title TEXT NOT NULL,
    file TEXT NOT NULL,              -- the test's file on the desk; '' if never saved
    score INTEGER NOT NULL,
    possible INTEGER NOT NULL,
    percentage REAL,                 -- NULL when nothing was possible
    finished INTEGER NOT NULL,       -- 1 finished, 0 stopped
    retry INTEGER NOT NULL DEFAULT 0,
    uuid TEXT,                       -- made on the desk; a run sent twice is kept once
    pupil TEXT NOT NULL DEFAULT '',
    test_fingerprint TEXT NOT NULL DEFAULT ''  -- tells tests of one title apart
);
-- A server set up by an earlier Quizmo let the id be given.
ALTER TABLE runs ALTER COLUMN id SET GENERATED ALWAYS;
CREATE TABLE IF NOT EXISTS answers (
    run_id BIGINT NOT NULL REFERENCES runs(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,       -- 1, 2, ... in the order asked
    question TEXT NOT NULL,
    answer TEXT NOT NULL,
    right_answer TEXT NOT NULL,
    verdict TEXT NOT NULL,           -- 'right' or 'wrong'
    gained INTEGER,
    marks INTEGER,
    parts_right TEXT,                -- '1' or '0' a label
    PRIMARY KEY (run_id, position)
);
-- Added by version 4: the kind of question ('direct', 'choice',
-- 'labelling') and its number of choices.
ALTER TABLE answers ADD COLUMN IF NOT EXISTS kind TEXT;
ALTER TABLE answers ADD COLUMN IF NOT EXISTS choices INTEGER;
CREATE INDEX IF NOT EXISTS runs_by_test ON runs(title, file, ended_at);
CREATE INDEX IF NOT EXISTS runs_by_fingerprint ON runs(test_fingerprint, title, pupil, ended_at);
CREATE UNIQUE INDEX IF NOT EXISTS runs_by_uuid ON runs(uuid);
-- A desk's runs not yet sent, and why the server refused one; always
-- empty here.
CREATE TABLE IF NOT EXISTS unsent (
    run_id BIGINT PRIMARY KEY REFERENCES runs(id) ON DELETE CASCADE
);
ALTER TABLE unsent ADD COLUMN IF NOT EXISTS refused TEXT;
CREATE TABLE IF NOT EXISTS quizmo_schema (version INTEGER NOT NULL);

-- Added by version 6: lessons. Texts are kept as the desks write them (the
-- form quizmo_store_run's comment gives for a NUL), times as timestamptz.
CREATE TABLE IF NOT EXISTS lessons (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    title TEXT NOT NULL,
    room TEXT NOT NULL,              -- the class or room it is open to
    teacher TEXT NOT NULL,           -- the login that handed it out
    fingerprint TEXT NOT NULL,       -- the test's, as runs.test_fingerprint
    handed_out_at TIMESTAMPTZ NOT NULL DEFAULT now(),
    closed_at TIMESTAMPTZ            -- NULL while it is open
);
-- The open lessons of a room, as desks look for them every few seconds.
CREATE INDEX IF NOT EXISTS lessons_open_by_room ON lessons (lower(room)) WHERE closed_at IS NULL;
CREATE INDEX IF NOT EXISTS lessons_by_teacher ON lessons (teacher, handed_out_at);
-- Each question as a pupil sees it: no right answer in it.
CREATE TABLE IF NOT EXISTS lesson_questions (
    lesson_id BIGINT NOT NULL REFERENCES lessons(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,       -- 1, 2, ... in the order handed out
    kind TEXT NOT NULL,              -- 'direct', 'choice', 'labelling'
    body JSONB NOT NULL,             -- {"text", "choices": [..], "labels": [{"top", "left",
                                     --  "x1", "y1", "x2", "y2"}]}
    marks INTEGER NOT NULL,
    picture BYTEA,                   -- a labelling question's picture file, as it was
    picture_name TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (lesson_id, position)
);
-- Each question's right answer: {"answer"} for a direct question,
-- {"right_choice"} (-1 for none) for a multiple-choice one, {"labels": [..]}
-- for labels. Read by the functions' owner alone.
CREATE TABLE IF NOT EXISTS lesson_keys (
    lesson_id BIGINT NOT NULL,
    position INTEGER NOT NULL,
    key JSONB NOT NULL,
    PRIMARY KEY (lesson_id, position),
    FOREIGN KEY (lesson_id, position) REFERENCES lesson_questions (lesson_id, position)
        ON DELETE CASCADE
);
-- A pupil's attempt at a lesson from one desk.
CREATE TABLE IF NOT EXISTS attempts (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    lesson_id BIGINT NOT NULL REFERENCES lessons(id) ON DELETE CASCADE,
    pupil TEXT NOT NULL,
    desk TEXT NOT NULL,              -- the login that joined
    secret_hash BYTEA NOT NULL,      -- SHA-256 of the secret the desk was given
    started_at TIMESTAMPTZ NOT NULL DEFAULT now(),
    ended_at TIMESTAMPTZ,            -- NULL until finished, stopped or handed in
    finished BOOLEAN NOT NULL DEFAULT false,
    last_seen TIMESTAMPTZ NOT NULL DEFAULT now(),  -- the desk's last call
    run_id BIGINT                    -- the run it was kept as when it ended
);
CREATE INDEX IF NOT EXISTS attempts_by_lesson ON attempts (lesson_id, desk);
-- Each answer as marked here; the first answer to a question holds.
CREATE TABLE IF NOT EXISTS lesson_answers (
    attempt_id BIGINT NOT NULL REFERENCES attempts(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    answer JSONB NOT NULL,           -- {"text"} | {"chosen"} | {"labels": [..]}
    parts_right TEXT NOT NULL,       -- '1' or '0' a part
    gained INTEGER NOT NULL,
    marks INTEGER NOT NULL,
    answered_at TIMESTAMPTZ NOT NULL DEFAULT now(),
    PRIMARY KEY (attempt_id, position)
);
-- Each answer a teacher accepted after handing the lesson out
-- (quizmo_accept_answer), with when, and how many attempts gained by it.
CREATE TABLE IF NOT EXISTS lesson_key_changes (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    lesson_id BIGINT NOT NULL REFERENCES lessons(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,       -- the question's
    accepted TEXT NOT NULL,          -- the answer marked right, as the runs keep it
    right_answer TEXT NOT NULL,      -- every right answer since, one a line
    pupils INTEGER NOT NULL,         -- the attempts that gained the question's marks
    teacher TEXT NOT NULL,
    changed_at TIMESTAMPTZ NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS lesson_key_changes_by_lesson ON lesson_key_changes (lesson_id, id);
-- The lesson a run is a pupil's attempt at; NULL for a practice run.
ALTER TABLE runs ADD COLUMN IF NOT EXISTS lesson_id BIGINT;
CREATE INDEX IF NOT EXISTS runs_by_lesson ON runs (lesson_id) WHERE lesson_id IS NOT NULL;

-- Added by version 7: lessons set as exams. A lesson's settings (JSON
--   {"shuffle_questions": bool, "shuffle_choices": bool, "draw": n (0: all),
--    "time_limit": seconds (0: none), "feedback": "each" | "end" | "close",
--    "attempts": n per pupil (0: unlimited)}
-- a missing key meaning false, false, 0, 0, "each", 1) and when the teacher
-- paused it (NULL while it runs). Each attempt's seed, made here at the
-- join, from which its questions and their order are drawn
-- (quizmo_drawn, quizmo_choice_order); its deadline on this server's clock
-- (NULL: no time limit), moved on by a pause and by extra time; whether it
-- ended at its deadline; and how many times its answers changed, for the
-- board's fingerprint (quizmo_lesson_version).
ALTER TABLE lessons ADD COLUMN IF NOT EXISTS settings JSONB NOT NULL DEFAULT '{}';
ALTER TABLE lessons ADD COLUMN IF NOT EXISTS paused_at TIMESTAMPTZ;
ALTER TABLE attempts ADD COLUMN IF NOT EXISTS seed BIGINT;
ALTER TABLE attempts ADD COLUMN IF NOT EXISTS deadline TIMESTAMPTZ;
ALTER TABLE attempts ADD COLUMN IF NOT EXISTS time_up BOOLEAN NOT NULL DEFAULT false;
ALTER TABLE attempts ADD COLUMN IF NOT EXISTS changes INTEGER NOT NULL DEFAULT 0;

INSERT INTO quizmo_schema (version) SELECT 7 WHERE NOT EXISTS (SELECT FROM quizmo_schema);
UPDATE quizmo_schema SET version = 7 WHERE version < 7;

-- The schema's version, for whoever may call the functions.
CREATE OR REPLACE FUNCTION quizmo_schema_version() RETURNS integer
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = public, pg_temp
AS $$ SELECT max(version) FROM quizmo_schema $$;

-- A run's answers as rows, numbered from 1 in the order asked.
CREATE OR REPLACE FUNCTION quizmo_answers_of(items jsonb)
RETURNS TABLE (pos integer, question text, answer text, right_answer text, verdict text,
               gained integer, marks integer, parts_right text, kind text, choices integer)
LANGUAGE sql IMMUTABLE
SET search_path = public, pg_temp
AS $$
    SELECT a.n::integer, a.question, a.answer, a.right_answer, a.verdict, a.gained,
           a.marks, a.parts_right, a.kind, a.choices
    FROM ROWS FROM (jsonb_to_recordset(items)
                    AS (question text, answer text, right_answer text, verdict text,
                        gained integer, marks integer, parts_right text, kind text,
                        choices integer))
         WITH ORDINALITY AS a(question, answer, right_answer, verdict, gained, marks,
                              parts_right, kind, choices, n)
$$;

-- Stores one run with its answers, in one transaction, and says 'stored',
-- or 'already stored' for a run this server holds already exactly so (the
-- same UUID and the same content: a desk that stopped between the server's
-- commit and its own note of it sends it again). `desk_version` is the
-- desk's schema version; `run` is JSON:
--   {"uuid", "ended_at", "title", "file", "pupil", "test_fingerprint",
--    "score", "possible", "finished", "retry",
--    "answers": [{"question", "answer", "right_answer", "verdict",
--                 "gained", "marks", "parts_right", "kind", "choices"}, ...]}
-- in the order asked. The percentage is worked out here from score and
-- possible, as the desk's summary does. What it refuses, with SQLSTATE QZ001:
--   a run of more than 4 MB (its JSON) or of more than 5,000 answers;
--   a title or pupil of more than 1,000 characters, a file of more than
--   4,096, a question, answer or right answer of more than 20,000;
--   a UUID that is not one, a time that is not UTC ISO 8601 with
--   milliseconds, a fingerprint that is neither empty nor 16 hex digits;
--   a score or possible outside 0..32767, or a score that is not the sum of
--   the marks gained;
--   an answer without a verdict of 'right' or 'wrong', with marks outside
--   0..1000, gained outside 0..marks, 'right' without every mark gained or
--   'wrong' with every mark gained, parts other than '0' and '1' (at most
--   1,000), a kind other than 'direct', 'choice' or 'labelling', choices
--   outside 0..100 or on a question that is no choice;
--   a UUID this server holds with other content.
-- Texts hold no NUL (PostgreSQL's text cannot); the desk writes a text that
-- has one, or that starts with U+0001, as U+0001 followed by the text with
-- each U+0001 written U+0001 '1' and each NUL U+0001 '0'.
CREATE OR REPLACE FUNCTION quizmo_store_run(desk_version integer, run text) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, pg_temp
SET lock_timeout = '5s'
AS $fn$
DECLARE
    server_version integer;
    doc jsonb;
    items jsonb;
    r_uuid text;
    r_ended_at text;
    r_score integer;
    r_possible integer;
    r_percentage real;
    new_id bigint;
    old_id bigint;
    bad text;
    gained_sum bigint;
BEGIN
    SELECT max(version) INTO server_version FROM quizmo_schema;
    IF server_version IS DISTINCT FROM desk_version THEN
        RAISE EXCEPTION 'The server''s Quizmo tables are of schema %, the desk''s of schema %.',
            server_version, desk_version USING ERRCODE = 'QZ002';
    END IF;
    IF octet_length(run) > 4194304 THEN
        RAISE EXCEPTION 'The run is larger than 4 MB.' USING ERRCODE = 'QZ001';
    END IF;
    doc := run::jsonb;
    items := doc->'answers';
    IF jsonb_typeof(doc) IS DISTINCT FROM 'object' OR jsonb_typeof(items) IS DISTINCT FROM 'array' THEN
        RAISE EXCEPTION 'The run is not written as Quizmo writes one.' USING ERRCODE = 'QZ001';
    END IF;
    IF jsonb_array_length(items) > 5000 THEN
        RAISE EXCEPTION 'The run has more than 5000 answers.' USING ERRCODE = 'QZ001';
    END IF;

    r_uuid := doc->>'uuid';
    r_ended_at := doc->>'ended_at';
    r_score := (doc->>'score')::integer;
    r_possible := (doc->>'possible')::integer;
    bad := CASE
        WHEN r_uuid IS NULL OR r_uuid !~ '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$'
            THEN 'Its identity is not a UUID.'
        WHEN r_ended_at IS NULL OR r_ended_at !~ '^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$'
            THEN 'Its time is not written as UTC with milliseconds.'
        WHEN length(doc->>'title') IS NULL OR length(doc->>'title') > 1000
            THEN 'Its title is missing or longer than 1000 characters.'
        WHEN length(doc->>'pupil') IS NULL OR length(doc->>'pupil') > 1000
            THEN 'Its pupil is missing or longer than 1000 characters.'
        WHEN length(doc->>'file') IS NULL OR length(doc->>'file') > 4096
            THEN 'Its file is missing or longer than 4096 characters.'
        WHEN (doc->>'test_fingerprint') IS NULL OR (doc->>'test_fingerprint') !~ '^([0-9a-f]{16})?$'
            THEN 'Its test fingerprint is not 16 hexadecimal digits.'
        WHEN r_score IS NULL OR r_score NOT BETWEEN 0 AND 32767
            OR r_possible IS NULL OR r_possible NOT BETWEEN 0 AND 32767
            THEN 'Its score or possible marks are missing or outside 0 to 32767.'
        WHEN jsonb_typeof(doc->'finished') IS DISTINCT FROM 'boolean'
            OR jsonb_typeof(doc->'retry') IS DISTINCT FROM 'boolean'
            THEN 'Whether it finished or was a retry is not said.'
        END;
    IF bad IS NULL THEN
        PERFORM r_ended_at::timestamptz;
    END IF;
    IF bad IS NOT NULL THEN
        RAISE EXCEPTION 'The run is refused: %', bad USING ERRCODE = 'QZ001';
    END IF;

    -- Every answer, checked in one pass.
    SELECT (array_agg(c.msg ORDER BY c.pos) FILTER (WHERE c.msg IS NOT NULL))[1],
        coalesce(sum(c.gained), 0)
    INTO bad, gained_sum
    FROM (SELECT a.pos, a.gained, CASE
            WHEN a.question IS NULL OR a.answer IS NULL OR a.right_answer IS NULL
                THEN format('Answer %s lacks a text.', a.pos)
            WHEN length(a.question) > 20000 OR length(a.answer) > 20000
                OR length(a.right_answer) > 20000
                THEN format('Answer %s has a text longer than 20000 characters.', a.pos)
            WHEN a.verdict IS NULL OR a.verdict NOT IN ('right', 'wrong')
                THEN format('Answer %s has no verdict of right or wrong.', a.pos)
            WHEN a.marks IS NULL OR a.marks NOT BETWEEN 0 AND 1000
                THEN format('Answer %s has its marks missing or outside 0 to 1000.', a.pos)
            WHEN a.gained IS NULL OR a.gained NOT BETWEEN 0 AND a.marks
                THEN format('Answer %s gained more marks than it had, or fewer than none.', a.pos)
            WHEN (a.verdict = 'right') <> (a.gained = a.marks)
                THEN format('Answer %s has a verdict that its marks do not give.', a.pos)
            WHEN a.parts_right IS NULL OR a.parts_right !~ '^[01]*$' OR length(a.parts_right) > 1000
                THEN format('Answer %s has parts other than right and wrong.', a.pos)
            WHEN a.kind IS NOT NULL AND a.kind NOT IN ('direct', 'choice', 'labelling')
                THEN format('Answer %s is of no kind Quizmo knows.', a.pos)
            WHEN a.choices IS NOT NULL AND (a.choices NOT BETWEEN 0 AND 100
                                            OR a.kind IS DISTINCT FROM 'choice')
                THEN format('Answer %s has choices it cannot have.', a.pos)
            END AS msg
          FROM quizmo_answers_of(items) a) c;
    IF bad IS NULL AND gained_sum <> r_score THEN
        bad := 'Its score is not the sum of the marks its answers gained.';
    END IF;
    IF bad IS NOT NULL THEN
        RAISE EXCEPTION 'The run is refused: %', bad USING ERRCODE = 'QZ001';
    END IF;

    -- As the desk's summary works it out: the quotient as a float, times 100.
    IF r_possible > 0 THEN
        r_percentage := ((r_score::float8 / r_possible)::real::float8 * 100)::real;
    END IF;

    INSERT INTO runs (uuid, ended_at, title, file, score, possible, percentage, finished, retry,
                      pupil, test_fingerprint)
    VALUES (r_uuid, r_ended_at, doc->>'title', doc->>'file', r_score, r_possible, r_percentage,
            CASE WHEN (doc->>'finished')::boolean THEN 1 ELSE 0 END,
            CASE WHEN (doc->>'retry')::boolean THEN 1 ELSE 0 END,
            doc->>'pupil', doc->>'test_fingerprint')
    ON CONFLICT (uuid) DO NOTHING
    RETURNING id INTO new_id;

    IF new_id IS NULL THEN
        -- Only a true repeat is "already stored": the same run, the same answers.
        SELECT id INTO old_id FROM runs r
        WHERE r.uuid = r_uuid AND r.ended_at = r_ended_at AND r.title = doc->>'title'
            AND r.file = doc->>'file' AND r.score = r_score AND r.possible = r_possible
            AND r.finished = CASE WHEN (doc->>'finished')::boolean THEN 1 ELSE 0 END
            AND r.retry = CASE WHEN (doc->>'retry')::boolean THEN 1 ELSE 0 END
            AND r.pupil = doc->>'pupil' AND r.test_fingerprint = doc->>'test_fingerprint';
        IF old_id IS NULL OR EXISTS (
            (SELECT position, question, answer, right_answer, verdict, gained, marks, parts_right,
                    kind, choices FROM answers WHERE run_id = old_id
             EXCEPT ALL
             SELECT a.pos, a.question, a.answer, a.right_answer, a.verdict, a.gained,
                    a.marks, a.parts_right, a.kind, a.choices
             FROM quizmo_answers_of(items) a)
            UNION ALL
            (SELECT a.pos, a.question, a.answer, a.right_answer, a.verdict, a.gained,
                    a.marks, a.parts_right, a.kind, a.choices
             FROM quizmo_answers_of(items) a
             EXCEPT ALL
             SELECT position, question, answer, right_answer, verdict, gained, marks, parts_right,
                    kind, choices FROM answers WHERE run_id = old_id)) THEN
            RAISE EXCEPTION 'The run is refused: another run with its identity is stored already.'
                USING ERRCODE = 'QZ001';
        END IF;
        RETURN 'already stored';
    END IF;

    INSERT INTO answers (run_id, position, question, answer, right_answer, verdict, gained, marks,
                         parts_right, kind, choices)
    SELECT new_id, a.pos, a.question, a.answer, a.right_answer, a.verdict, a.gained, a.marks,
           a.parts_right, a.kind, a.choices
    FROM quizmo_answers_of(items) a;
    RETURN 'stored';
END
$fn$;

-- ---------------------------------------------------------------- lessons

-- One answer marked as the desks mark a practice run (LocalMarker,
-- src/core/answermarker.cpp): a direct answer is right when it equals the
-- right answer exactly, blanks and letter case counting (the desk
-- lower-cases what is typed, as the test's answers were when made); a
-- choice when it is one of the `choices` shown and the right one, so that a
-- question without a right choice gives no mark to any answer; each of the
-- `marks` labels on its own, a label not given counting as empty. A key's
-- "also" holds the answers the teacher accepted since it was handed out
-- (quizmo_accept_answer): direct answers' texts, choices' indexes; each is
-- right as well. The answer's shape is checked by the caller. Which parts
-- were right ('1' or '0' a part) and the marks gained.
CREATE OR REPLACE FUNCTION quizmo_mark(kind text, key jsonb, choices integer, marks integer,
                                       answer jsonb)
RETURNS TABLE (parts_right text, gained integer)
LANGUAGE sql IMMUTABLE
SET search_path = public, pg_temp
AS $$
    SELECT coalesce(string_agg(CASE WHEN m.r THEN '1' ELSE '0' END, '' ORDER BY m.i), ''),
           (count(*) FILTER (WHERE m.r))::integer
    FROM (SELECT 0 AS i, coalesce(answer->>'text', '') = (key->>'answer')
                         OR coalesce(key->'also', '[]')
                            @> jsonb_build_array(coalesce(answer->>'text', '')) AS r
          WHERE kind = 'direct'
          UNION ALL
          SELECT 0, (answer->>'chosen')::integer BETWEEN 0 AND choices - 1
                    AND ((answer->>'chosen')::integer = (key->>'right_choice')::integer
                         OR coalesce(key->'also', '[]')
                            @> jsonb_build_array((answer->>'chosen')::integer))
          WHERE kind = 'choice'
          UNION ALL
          SELECT g.i, coalesce(answer->'labels'->>g.i, '') = (key->'labels'->>g.i)
          FROM generate_series(0, marks - 1) AS g(i)
          WHERE kind = 'labelling') AS m
$$;

-- Refuses a call of a desk of another schema version (QZ002).
CREATE OR REPLACE FUNCTION quizmo_check_version(desk_version integer) RETURNS void
LANGUAGE plpgsql STABLE
SET search_path = public, pg_temp
AS $fn$
DECLARE
    server_version integer;
BEGIN
    SELECT max(version) INTO server_version FROM quizmo_schema;
    IF server_version IS DISTINCT FROM desk_version THEN
        RAISE EXCEPTION 'The server''s Quizmo tables are of schema %, the desk''s of schema %.',
            server_version, desk_version USING ERRCODE = 'QZ002';
    END IF;
END
$fn$;

-- A lesson's settings with every key there: those missing take their
-- defaults.
CREATE OR REPLACE FUNCTION quizmo_settings(settings jsonb) RETURNS jsonb
LANGUAGE sql IMMUTABLE
SET search_path = public, pg_temp
AS $$
    SELECT jsonb_build_object(
        'shuffle_questions', coalesce(($1->>'shuffle_questions')::boolean, false),
        'shuffle_choices', coalesce(($1->>'shuffle_choices')::boolean, false),
        'draw', coalesce(($1->>'draw')::integer, 0),
        'time_limit', coalesce(($1->>'time_limit')::integer, 0),
        'feedback', coalesce($1->>'feedback', 'each'),
        'attempts', coalesce(($1->>'attempts')::integer, 1))
$$;

-- A JSON value as a whole number from 0 to 999,999; NULL for anything else.
CREATE OR REPLACE FUNCTION quizmo_whole(value jsonb) RETURNS integer
LANGUAGE sql IMMUTABLE
SET search_path = public, pg_temp
AS $$
    SELECT CASE WHEN jsonb_typeof($1) = 'number' AND $1::text ~ '^[0-9]{1,6}$'
                THEN ($1::text)::integer END
$$;

-- The questions a pupil of the lesson with this seed is asked, in the
-- order shown: the first "draw" in the order of md5(seed || ':' ||
-- position) (all when draw is 0), shown in that order when the questions
-- are shuffled, else in the order handed out. Positions stay those handed
-- out. A pure function of the lesson and the seed.
CREATE OR REPLACE FUNCTION quizmo_drawn(lesson_id bigint, seed bigint)
RETURNS TABLE (shown integer, "position" integer)
LANGUAGE sql STABLE
SET search_path = public, pg_temp
AS $$
    WITH s AS (
        SELECT coalesce((l.settings->>'draw')::integer, 0) AS draw,
               coalesce((l.settings->>'shuffle_questions')::boolean, false) AS shuffled
        FROM lessons l WHERE l.id = $1),
    ranked AS (
        SELECT q.position AS pos,
               row_number() OVER (
                   ORDER BY CASE WHEN s.draw > 0 OR s.shuffled
                                 THEN md5(coalesce($2, 0)::text || ':' || q.position) END,
                            q.position) AS r
        FROM lesson_questions q CROSS JOIN s WHERE q.lesson_id = $1)
    SELECT (row_number() OVER (ORDER BY CASE WHEN s.shuffled THEN ranked.r END,
                                        ranked.pos))::integer,
           ranked.pos
    FROM ranked CROSS JOIN s
    WHERE s.draw = 0 OR ranked.r <= s.draw
    ORDER BY 1
$$;

-- The order a pupil with this seed is shown the `choices` choices of the
-- question at `position`: their indexes as handed out (from 0), in the
-- order of md5(seed || ':' || position || ':' || index) when `shuffled`,
-- else as written.
CREATE OR REPLACE FUNCTION quizmo_choice_order(seed bigint, "position" integer, choices integer,
                                               shuffled boolean)
RETURNS integer[]
LANGUAGE sql IMMUTABLE
SET search_path = public, pg_temp
AS $$
    SELECT coalesce(array_agg(g.i ORDER BY CASE WHEN $4 THEN md5(coalesce($1, 0)::text || ':'
                                                                 || $2 || ':' || g.i) END,
                                           g.i), '{}')
    FROM generate_series(0, $3 - 1) AS g(i)
$$;

-- Who a pupil is, for the attempts each may make: the name, its letter case
-- and the blanks around it not counting; the desk's login for a blank name.
CREATE OR REPLACE FUNCTION quizmo_pupil_key(pupil text, desk text) RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = public, pg_temp
AS $$
    SELECT CASE WHEN btrim($1) = '' THEN 'desk ' || $2 ELSE 'pupil ' || lower(btrim($1)) END
$$;

-- The seconds an attempt has left by this server's clock, which stands
-- while the lesson is paused and at the attempt's end; NULL without a time
-- limit.
CREATE OR REPLACE FUNCTION quizmo_seconds_left(deadline timestamptz, ended_at timestamptz,
                                               paused_at timestamptz)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = public, pg_temp
AS $$
    -- greatest() passes over a NULL: no deadline, no number.
    SELECT CASE WHEN $1 IS NOT NULL
                THEN round(greatest(0, extract(epoch FROM $1 - coalesce($2, $3, now()))), 3) END
$$;

-- Whether a pupil may see the verdicts of an attempt: always with the
-- feedback "each", once the attempt ended with "end", once the lesson
-- closed with "close".
CREATE OR REPLACE FUNCTION quizmo_verdicts_shown(settings jsonb, ended boolean, closed boolean)
RETURNS boolean
LANGUAGE sql IMMUTABLE
SET search_path = public, pg_temp
AS $$
    SELECT CASE coalesce($1->>'feedback', 'each')
        WHEN 'end' THEN $2 OR $3
        WHEN 'close' THEN $3
        ELSE true END
$$;

-- The attempt `attempt_id`, locked, when `secret` is its own and this login
-- joined it; else refused, the same way whether there is such an attempt
-- or not.
CREATE OR REPLACE FUNCTION quizmo_own_attempt(attempt_id bigint, secret text) RETURNS attempts
LANGUAGE plpgsql VOLATILE
SET search_path = public, pg_temp
AS $fn$
DECLARE
    own attempts;
BEGIN
    SELECT * INTO own FROM attempts a WHERE a.id = quizmo_own_attempt.attempt_id FOR UPDATE;
    IF own.id IS NULL OR secret IS NULL OR octet_length(secret) > 200
        OR own.secret_hash <> sha256(convert_to(secret, 'UTF8'))
        OR own.desk <> session_user THEN
        RAISE EXCEPTION 'This attempt is not this desk''s.' USING ERRCODE = 'QZ001';
    END IF;
    RETURN own;
END
$fn$;

-- A question's right answer as a run keeps it (answers.right_answer): a
-- direct question's answer, a multiple-choice question's right choice by
-- its text, one line a label; the answers the teacher accepted since (the
-- key's "also") each on a line of its own after it.
CREATE OR REPLACE FUNCTION quizmo_right_answer(kind text, key jsonb, body jsonb) RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = public, pg_temp
AS $$
    SELECT CASE kind
        WHEN 'direct' THEN
            concat_ws(E'\n', key->>'answer',
                      (SELECT string_agg(x.t, E'\n' ORDER BY x.n)
                       FROM jsonb_array_elements_text(coalesce(key->'also', '[]'))
                            WITH ORDINALITY AS x(t, n)))
        WHEN 'choice' THEN
            coalesce((SELECT string_agg(c.t, E'\n' ORDER BY c.n)
                      FROM jsonb_array_elements_text(coalesce(body->'choices', '[]'))
                           WITH ORDINALITY AS c(t, n)
                      WHERE c.n - 1 = (key->>'right_choice')::integer
                          OR coalesce(key->'also', '[]') @> jsonb_build_array(c.n - 1)), '')
        ELSE
            coalesce((SELECT string_agg(l.t, E'\n' ORDER BY l.n)
                      FROM jsonb_array_elements_text(key->'labels') WITH ORDINALITY AS l(t, n)),
                     '')
        END
$$;

-- Ends an attempt not yet ended: keeps it in runs and answers as a desk's
-- practice run is kept (the run's identity, time and percentage made here,
-- no file, the lesson's fingerprint, runs.lesson_id the lesson), each
-- answer at its question's position; possible: the marks of the questions
-- this pupil was asked. `finished`: the pupil went through to the end. The
-- attempt's time was up when it ends at or after its deadline (a second
-- less, for the desk's own reckoning). The caller holds the attempt's lock.
CREATE OR REPLACE FUNCTION quizmo_hand_in(attempt_id bigint, finished boolean) RETURNS void
LANGUAGE plpgsql VOLATILE
SET search_path = public, pg_temp
AS $fn$
#variable_conflict use_column
DECLARE
    one attempts;
    lesson lessons;
    s_score integer;
    s_possible integer;
    s_percentage real;
    new_id bigint;
BEGIN
    SELECT * INTO one FROM attempts WHERE id = quizmo_hand_in.attempt_id;
    IF one.id IS NULL OR one.ended_at IS NOT NULL THEN
        RETURN;
    END IF;
    SELECT * INTO lesson FROM lessons WHERE id = one.lesson_id;
    SELECT coalesce(sum(gained), 0) INTO s_score FROM lesson_answers
    WHERE attempt_id = one.id;
    SELECT coalesce(sum(q.marks), 0) INTO s_possible
    FROM quizmo_drawn(lesson.id, one.seed) d
    JOIN lesson_questions q ON q.lesson_id = lesson.id AND q.position = d.position;
    -- As the desk's summary works it out: the quotient as a float, times 100.
    IF s_possible > 0 THEN
        s_percentage := ((s_score::float8 / s_possible)::real::float8 * 100)::real;
    END IF;
    INSERT INTO runs (uuid, ended_at, title, file, score, possible, percentage, finished, retry,
                      pupil, test_fingerprint, lesson_id)
    VALUES (gen_random_uuid()::text,
            to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"'),
            lesson.title, '', s_score, s_possible, s_percentage,
            CASE WHEN quizmo_hand_in.finished THEN 1 ELSE 0 END, 0, one.pupil,
            lesson.fingerprint, lesson.id)
    RETURNING id INTO new_id;
    -- The texts as a desk's run keeps them (EntryText): a labelling
    -- question named by its picture, the choice chosen by its text, one
    -- line a label.
    INSERT INTO answers (run_id, position, question, answer, right_answer, verdict, gained, marks,
                         parts_right, kind, choices)
    SELECT new_id, q.position,
           CASE WHEN q.kind <> 'labelling' THEN q.body->>'text'
                WHEN q.picture_name = '' THEN 'Labels (no picture)'
                ELSE 'Labels on ' || q.picture_name END,
           CASE q.kind
               WHEN 'direct' THEN coalesce(a.answer->>'text', '')
               WHEN 'choice' THEN coalesce(CASE WHEN (a.answer->>'chosen')::integer >= 0 THEN
                   q.body->'choices'->>((a.answer->>'chosen')::integer) END, '')
               ELSE coalesce((SELECT string_agg(coalesce(a.answer->'labels'->>g.i, ''), E'\n'
                                                ORDER BY g.i)
                              FROM generate_series(0, q.marks - 1) AS g(i)), '') END,
           quizmo_right_answer(q.kind, k.key, q.body),
           CASE WHEN a.gained = a.marks THEN 'right' ELSE 'wrong' END,
           a.gained, a.marks, a.parts_right, q.kind,
           CASE WHEN q.kind = 'choice' THEN jsonb_array_length(q.body->'choices') END
    FROM lesson_answers a
    JOIN lesson_questions q ON q.lesson_id = lesson.id AND q.position = a.position
    JOIN lesson_keys k ON k.lesson_id = q.lesson_id AND k.position = q.position
    WHERE a.attempt_id = one.id;
    UPDATE attempts SET ended_at = now(), finished = quizmo_hand_in.finished, run_id = new_id,
        time_up = one.deadline IS NOT NULL
                  AND coalesce(lesson.paused_at, now()) >= one.deadline - interval '1 second'
    WHERE id = one.id;
END
$fn$;

-- A teacher hands a test out to a class or room: the lesson is open from
-- now on, and the desks of the room are told (quizmo_lessons, the room).
-- `lesson` is JSON:
--   {"title", "room", "fingerprint",
--    "questions": [{"kind": "direct" | "choice" | "labelling", "text",
--                   "answer", "choices": [..], "right_choice": n (-1: none),
--                   "picture": base64, "picture_name",
--                   "labels": [{"text", "top", "left", "x1", "y1", "x2", "y2"}]}],
--    "settings": {as lessons.settings}}
-- with texts as quizmo_store_run takes them; without "settings", or with
-- keys left out, the defaults. The right answers ("answer", "right_choice",
-- each label's "text") are kept apart from what pupils see. The lesson's
-- id. What it refuses, with SQLSTATE QZ001:
--   a lesson of more than 64 MB (its JSON), with no question or more than
--   5,000, or of more than 32,767 marks;
--   a title of more than 1,000 characters, a room empty or of more than
--   100, a fingerprint that is neither empty nor 16 hex digits;
--   a question of no kind Quizmo knows, a text, answer, choice or label of
--   more than 20,000 characters, no choice or more than 100, a right choice
--   that is no whole number from -1 to 100, more than 12 labels, a label's
--   place that is no number, a picture that is not base64 or of more than
--   16 MB, a picture's name of more than 255 characters;
--   settings that are no JSON object, shuffles that are not true or false,
--   a draw that is no whole number from 0 to the number of questions, a
--   time limit none from 0 to 86,400 seconds, attempts per pupil none from
--   0 to 100, a feedback other than "each", "end" and "close".
CREATE OR REPLACE FUNCTION quizmo_hand_out(desk_version integer, lesson text) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, pg_temp
SET lock_timeout = '5s'
AS $fn$
DECLARE
    doc jsonb;
    items jsonb;
    l_room text;
    bad text;
    total bigint;
    new_id bigint;
    given jsonb;
BEGIN
    PERFORM quizmo_check_version(desk_version);
    IF octet_length(lesson) > 67108864 THEN
        RAISE EXCEPTION 'The lesson is larger than 64 MB.' USING ERRCODE = 'QZ001';
    END IF;
    doc := lesson::jsonb;
    items := doc->'questions';
    IF jsonb_typeof(doc) IS DISTINCT FROM 'object' OR jsonb_typeof(items) IS DISTINCT FROM 'array'
    THEN
        RAISE EXCEPTION 'The lesson is not written as Quizmo writes one.' USING ERRCODE = 'QZ001';
    END IF;
    l_room := btrim(doc->>'room');
    bad := CASE
        WHEN jsonb_array_length(items) = 0 THEN 'It has no question.'
        WHEN jsonb_array_length(items) > 5000 THEN 'It has more than 5000 questions.'
        WHEN length(doc->>'title') IS NULL OR length(doc->>'title') > 1000
            THEN 'Its title is missing or longer than 1000 characters.'
        WHEN l_room IS NULL OR l_room = '' OR length(l_room) > 100
            THEN 'Its class or room is missing or longer than 100 characters.'
        WHEN (doc->>'fingerprint') IS NULL OR (doc->>'fingerprint') !~ '^([0-9a-f]{16})?$'
            THEN 'Its test fingerprint is not 16 hexadecimal digits.'
        END;
    IF bad IS NOT NULL THEN
        RAISE EXCEPTION 'The lesson is refused: %', bad USING ERRCODE = 'QZ001';
    END IF;

    -- Every question, checked in one pass.
    SELECT (array_agg(c.msg ORDER BY c.n) FILTER (WHERE c.msg IS NOT NULL))[1]
    INTO bad
    FROM (SELECT q.n, CASE
            WHEN jsonb_typeof(q.v) IS DISTINCT FROM 'object'
                OR (q.v->>'kind') IS NULL OR (q.v->>'kind') NOT IN ('direct', 'choice', 'labelling')
                THEN format('Question %s is of no kind Quizmo knows.', q.n)
            WHEN jsonb_typeof(q.v->'text') IS DISTINCT FROM 'string'
                OR length(q.v->>'text') > 20000
                THEN format('Question %s has its text missing or longer than 20000 characters.',
                            q.n)
            WHEN q.v->>'kind' = 'direct' AND (jsonb_typeof(q.v->'answer') IS DISTINCT FROM 'string'
                                             OR length(q.v->>'answer') > 20000)
                THEN format('Question %s has its answer missing or longer than 20000 characters.',
                            q.n)
            WHEN q.v->>'kind' = 'choice' AND (
                    jsonb_typeof(q.v->'choices') IS DISTINCT FROM 'array'
                    OR jsonb_array_length(q.v->'choices') NOT BETWEEN 1 AND 100
                    OR EXISTS (SELECT FROM jsonb_array_elements(q.v->'choices') AS c(v)
                               WHERE jsonb_typeof(c.v) IS DISTINCT FROM 'string'
                                   OR length(c.v #>> '{}') > 20000))
                THEN format('Question %s has no choices, more than 100, or one longer than 20000 '
                            'characters.', q.n)
            WHEN q.v->>'kind' = 'choice' AND (
                    jsonb_typeof(q.v->'right_choice') IS DISTINCT FROM 'number'
                    OR (q.v->>'right_choice') !~ '^-?[0-9]{1,3}$'
                    OR (q.v->>'right_choice')::integer NOT BETWEEN -1 AND 100)
                THEN format('Question %s has a right choice that is none of its choices.', q.n)
            WHEN q.v->>'kind' = 'labelling' AND (
                    jsonb_typeof(q.v->'labels') IS DISTINCT FROM 'array'
                    OR jsonb_array_length(q.v->'labels') > 12
                    OR EXISTS (SELECT FROM jsonb_array_elements(q.v->'labels') AS l(v)
                               WHERE jsonb_typeof(l.v) IS DISTINCT FROM 'object'
                                   OR jsonb_typeof(l.v->'text') IS DISTINCT FROM 'string'
                                   OR length(l.v->>'text') > 20000
                                   OR jsonb_typeof(l.v->'top') IS DISTINCT FROM 'number'
                                   OR jsonb_typeof(l.v->'left') IS DISTINCT FROM 'number'
                                   OR jsonb_typeof(l.v->'x1') IS DISTINCT FROM 'number'
                                   OR jsonb_typeof(l.v->'y1') IS DISTINCT FROM 'number'
                                   OR jsonb_typeof(l.v->'x2') IS DISTINCT FROM 'number'
                                   OR jsonb_typeof(l.v->'y2') IS DISTINCT FROM 'number'))
                THEN format('Question %s has more than 12 labels, or one without its text or '
                            'place.', q.n)
            WHEN q.v->>'kind' = 'labelling' AND (
                    jsonb_typeof(coalesce(q.v->'picture_name', '""')) IS DISTINCT FROM 'string'
                    OR length(q.v->>'picture_name') > 255
                    OR jsonb_typeof(coalesce(q.v->'picture', '""')) IS DISTINCT FROM 'string'
                    OR length(q.v->>'picture') > 22369624)
                THEN format('Question %s has a picture larger than 16 MB or a name longer than '
                            '255 characters.', q.n)
            END AS msg
          FROM jsonb_array_elements(items) WITH ORDINALITY AS q(v, n)) c;
    IF bad IS NOT NULL THEN
        RAISE EXCEPTION 'The lesson is refused: %', bad USING ERRCODE = 'QZ001';
    END IF;
    SELECT sum(CASE WHEN q.v->>'kind' = 'labelling' THEN jsonb_array_length(q.v->'labels')
                    ELSE 1 END)
    INTO total FROM jsonb_array_elements(items) AS q(v);
    IF total > 32767 THEN
        RAISE EXCEPTION 'The lesson is refused: It has more than 32767 marks.'
            USING ERRCODE = 'QZ001';
    END IF;
    given := coalesce(nullif(doc->'settings', 'null'::jsonb), '{}'::jsonb);
    bad := CASE
        WHEN jsonb_typeof(given) <> 'object'
            THEN 'Its settings are not written as Quizmo writes them.'
        WHEN (given ? 'shuffle_questions'
              AND jsonb_typeof(given->'shuffle_questions') IS DISTINCT FROM 'boolean')
            OR (given ? 'shuffle_choices'
                AND jsonb_typeof(given->'shuffle_choices') IS DISTINCT FROM 'boolean')
            THEN 'Whether its questions or choices are shuffled is not said as true or false.'
        WHEN given ? 'draw' AND coalesce(quizmo_whole(given->'draw') > jsonb_array_length(items),
                                         true)
            THEN 'The questions each pupil gets are not a whole number from 0 to its questions.'
        WHEN given ? 'time_limit' AND coalesce(quizmo_whole(given->'time_limit') > 86400, true)
            THEN 'Its time limit is not a whole number of seconds from 0 to 86400.'
        WHEN given ? 'attempts' AND coalesce(quizmo_whole(given->'attempts') > 100, true)
            THEN 'Its attempts per pupil are not a whole number from 0 to 100.'
        WHEN given ? 'feedback' AND coalesce(given->>'feedback' NOT IN ('each', 'end', 'close')
                                             OR jsonb_typeof(given->'feedback') <> 'string', true)
            THEN 'Its feedback is none of each, end and close.'
        END;
    IF bad IS NOT NULL THEN
        RAISE EXCEPTION 'The lesson is refused: %', bad USING ERRCODE = 'QZ001';
    END IF;

    INSERT INTO lessons (title, room, teacher, fingerprint, settings)
    VALUES (doc->>'title', l_room, session_user, doc->>'fingerprint', quizmo_settings(given))
    RETURNING id INTO new_id;
    INSERT INTO lesson_questions (lesson_id, position, kind, body, marks, picture, picture_name)
    SELECT new_id, q.n, q.v->>'kind',
           CASE q.v->>'kind'
               WHEN 'direct' THEN jsonb_build_object('text', q.v->'text')
               WHEN 'choice' THEN jsonb_build_object('text', q.v->'text', 'choices', q.v->'choices')
               ELSE jsonb_build_object(
                   'text', q.v->'text',
                   'labels', coalesce((SELECT jsonb_agg(jsonb_build_object(
                                                  'top', l.v->'top', 'left', l.v->'left',
                                                  'x1', l.v->'x1', 'y1', l.v->'y1',
                                                  'x2', l.v->'x2', 'y2', l.v->'y2') ORDER BY l.n)
                                       FROM jsonb_array_elements(q.v->'labels')
                                            WITH ORDINALITY AS l(v, n)), '[]'::jsonb)) END,
           CASE WHEN q.v->>'kind' = 'labelling' THEN jsonb_array_length(q.v->'labels') ELSE 1 END,
           CASE WHEN q.v->>'kind' = 'labelling' AND coalesce(q.v->>'picture', '') <> ''
                THEN decode(q.v->>'picture', 'base64') END,
           CASE WHEN q.v->>'kind' = 'labelling' THEN coalesce(q.v->>'picture_name', '') ELSE '' END
    FROM jsonb_array_elements(items) WITH ORDINALITY AS q(v, n);
    IF EXISTS (SELECT FROM lesson_questions q
               WHERE q.lesson_id = new_id AND octet_length(q.picture) > 16777216) THEN
        RAISE EXCEPTION 'The lesson is refused: A picture is larger than 16 MB.'
            USING ERRCODE = 'QZ001';
    END IF;
    INSERT INTO lesson_keys (lesson_id, position, key)
    SELECT new_id, q.n,
           CASE q.v->>'kind'
               WHEN 'direct' THEN jsonb_build_object('answer', q.v->'answer')
               WHEN 'choice' THEN jsonb_build_object('right_choice', (q.v->>'right_choice')::integer)
               ELSE jsonb_build_object(
                   'labels', coalesce((SELECT jsonb_agg(l.v->'text' ORDER BY l.n)
                                       FROM jsonb_array_elements(q.v->'labels')
                                            WITH ORDINALITY AS l(v, n)), '[]'::jsonb)) END
    FROM jsonb_array_elements(items) WITH ORDINALITY AS q(v, n);
    PERFORM pg_notify('quizmo_lessons', l_room);
    RETURN new_id;
END
$fn$;

-- The teacher who handed a lesson out closes it: no more answers, and each
-- attempt not yet ended is handed in as it stands (finished when every
-- question the pupil was asked was answered); a pause ends with it. Closing a closed lesson changes nothing. Tells
-- the desks of the room (quizmo_lessons, the room). Refused (QZ001) for a
-- lesson there is not, or another teacher's.
CREATE OR REPLACE FUNCTION quizmo_close_lesson(lesson_id bigint) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, pg_temp
SET lock_timeout = '5s'
AS $fn$
#variable_conflict use_column
DECLARE
    lesson lessons;
    open_attempt record;
BEGIN
    SELECT * INTO lesson FROM lessons WHERE id = quizmo_close_lesson.lesson_id FOR UPDATE;
    IF lesson.id IS NULL THEN
        RAISE EXCEPTION 'There is no such lesson.' USING ERRCODE = 'QZ001';
    END IF;
    IF lesson.teacher <> session_user THEN
        RAISE EXCEPTION 'The lesson was handed out by another teacher.' USING ERRCODE = 'QZ001';
    END IF;
    IF lesson.closed_at IS NOT NULL THEN
        RETURN;
    END IF;
    UPDATE lessons SET closed_at = now() WHERE id = lesson.id;
    FOR open_attempt IN
        SELECT a.id, a.seed FROM attempts a WHERE a.lesson_id = lesson.id AND a.ended_at IS NULL
        ORDER BY a.id FOR UPDATE
    LOOP
        PERFORM quizmo_hand_in(open_attempt.id,
                               (SELECT count(*) FROM lesson_answers la
                                WHERE la.attempt_id = open_attempt.id)
                               = (SELECT count(*) FROM quizmo_drawn(lesson.id, open_attempt.seed)));
    END LOOP;
    UPDATE lessons SET paused_at = NULL WHERE id = lesson.id;
    PERFORM pg_notify('quizmo_lessons', lesson.room);
    PERFORM pg_notify('quizmo_lesson_progress', lesson.id::text);
END
$fn$;

-- The teacher who handed a lesson out puts a wrong key right: `answer` to
-- question `position` is right from now on, as well as what was right
-- before, so that no pupil loses a mark by it: for a multiple-choice
-- question the choice of that text (each, should two read alike), for a
-- direct question that very text (as the desk keeps it: lower case). Every
-- attempt of the lesson is marked again, and so is the run of each that
-- ended (its answer's verdict, marks and right answer, the run's score and
-- percentage); answers that come later are marked by the amended key, as
-- the attempts are locked meanwhile. Only the pupils who gave that answer
-- change, each by the question's marks. The lesson keeps a note of the
-- change (lesson_key_changes), and the teacher's window is told
-- (quizmo_lesson_progress, the lesson's id). `dry_run`: nothing changes,
-- the attempts are only counted. Returns how many attempts gain; an answer
-- right already changes nothing and gives 0. Refused (QZ001): a lesson
-- there is not or another teacher's, a question it has not, a labelling
-- question, a choice the question has not, an answer of more than 20,000
-- characters.
CREATE OR REPLACE FUNCTION quizmo_accept_answer(lesson_id bigint, "position" integer, answer text,
                                                dry_run boolean)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, pg_temp
SET lock_timeout = '5s'
AS $fn$
#variable_conflict use_column
DECLARE
    lesson lessons;
    question lesson_questions;
    shown integer;
    old_key jsonb;
    new_key jsonb;
    added jsonb;
    gaining integer;
BEGIN
    SELECT * INTO lesson FROM lessons WHERE id = quizmo_accept_answer.lesson_id FOR UPDATE;
    IF lesson.id IS NULL THEN
        RAISE EXCEPTION 'There is no such lesson.' USING ERRCODE = 'QZ001';
    END IF;
    IF lesson.teacher <> session_user THEN
        RAISE EXCEPTION 'The lesson was handed out by another teacher.' USING ERRCODE = 'QZ001';
    END IF;
    SELECT * INTO question FROM lesson_questions q
    WHERE q.lesson_id = lesson.id AND q.position = quizmo_accept_answer.position;
    IF question.lesson_id IS NULL THEN
        RAISE EXCEPTION 'The lesson has no question %.', quizmo_accept_answer.position
            USING ERRCODE = 'QZ001';
    END IF;
    IF question.kind NOT IN ('direct', 'choice') THEN
        RAISE EXCEPTION 'Only an answer to a direct or multiple-choice question can be accepted.'
            USING ERRCODE = 'QZ001';
    END IF;
    IF quizmo_accept_answer.answer IS NULL OR length(quizmo_accept_answer.answer) > 20000 THEN
        RAISE EXCEPTION 'The answer is missing or longer than 20000 characters.'
            USING ERRCODE = 'QZ001';
    END IF;
    shown := CASE WHEN question.kind = 'choice'
                  THEN jsonb_array_length(question.body->'choices') ELSE 0 END;
    SELECT k.key INTO old_key FROM lesson_keys k
    WHERE k.lesson_id = lesson.id AND k.position = question.position FOR UPDATE;
    -- What the answer names: the text, or the choices of that text.
    IF question.kind = 'direct' THEN
        added := jsonb_build_array(quizmo_accept_answer.answer);
    ELSE
        SELECT coalesce(jsonb_agg(c.n - 1 ORDER BY c.n), '[]') INTO added
        FROM jsonb_array_elements_text(question.body->'choices') WITH ORDINALITY AS c(t, n)
        WHERE c.t = quizmo_accept_answer.answer;
        IF added = '[]' THEN
            RAISE EXCEPTION 'Question % has no such choice.', question.position
                USING ERRCODE = 'QZ001';
        END IF;
    END IF;
    -- Less what is right already.
    SELECT coalesce(jsonb_agg(v.v ORDER BY v.n), '[]') INTO added
    FROM jsonb_array_elements(added) WITH ORDINALITY AS v(v, n),
         quizmo_mark(question.kind, old_key, shown, 1,
                     CASE WHEN question.kind = 'direct' THEN jsonb_build_object('text', v.v)
                          ELSE jsonb_build_object('chosen', v.v) END) AS m
    WHERE m.gained = 0;
    IF added = '[]' THEN
        RETURN 0;
    END IF;
    new_key := old_key || jsonb_build_object('also', coalesce(old_key->'also', '[]') || added);

    -- No answer of the lesson is marked or handed in meanwhile: each waits
    -- for this to end, then finds the amended key.
    PERFORM a.id FROM attempts a WHERE a.lesson_id = lesson.id ORDER BY a.id FOR UPDATE;
    SELECT count(*) INTO gaining
    FROM lesson_answers la JOIN attempts a ON a.id = la.attempt_id
         CROSS JOIN LATERAL quizmo_mark(question.kind, new_key, shown, question.marks,
                                        la.answer) AS m
    WHERE a.lesson_id = lesson.id AND la.position = question.position AND m.gained > la.gained;
    IF quizmo_accept_answer.dry_run THEN
        RETURN gaining;
    END IF;

    UPDATE lesson_keys SET key = new_key
    WHERE lesson_id = lesson.id AND position = question.position;
    UPDATE lesson_answers la
    SET (parts_right, gained) = (SELECT m.parts_right, m.gained
                                 FROM quizmo_mark(question.kind, new_key, shown, question.marks,
                                                  la.answer) AS m)
    WHERE la.position = question.position
        AND la.attempt_id IN (SELECT a.id FROM attempts a WHERE a.lesson_id = lesson.id);
    -- The runs of the attempts that ended, as quizmo_hand_in keeps them.
    UPDATE answers an
    SET verdict = CASE WHEN la.gained = la.marks THEN 'right' ELSE 'wrong' END,
        gained = la.gained, parts_right = la.parts_right,
        right_answer = quizmo_right_answer(question.kind, new_key, question.body)
    FROM attempts a JOIN lesson_answers la ON la.attempt_id = a.id
    WHERE a.lesson_id = lesson.id AND la.position = question.position
        AND an.run_id = a.run_id AND an.position = question.position;
    UPDATE runs r
    SET score = s.score,
        percentage = CASE WHEN r.possible > 0
                          THEN ((s.score::float8 / r.possible)::real::float8 * 100)::real END
    FROM (SELECT a.run_id, coalesce(sum(la.gained), 0)::integer AS score
          FROM attempts a LEFT JOIN lesson_answers la ON la.attempt_id = a.id
          WHERE a.lesson_id = lesson.id AND a.run_id IS NOT NULL
          GROUP BY a.run_id) s
    WHERE r.id = s.run_id AND r.score <> s.score;
    INSERT INTO lesson_key_changes (lesson_id, position, accepted, right_answer, pupils, teacher)
    VALUES (lesson.id, question.position, quizmo_accept_answer.answer,
            quizmo_right_answer(question.kind, new_key, question.body), gaining, session_user);
    PERFORM pg_notify('quizmo_lesson_progress', lesson.id::text);
    RETURN gaining;
END
$fn$;

-- The lesson `lesson_id`, locked, when this teacher handed it out and it is
-- open; else refused (QZ001).
CREATE OR REPLACE FUNCTION quizmo_teachers_open_lesson(lesson_id bigint) RETURNS lessons
LANGUAGE plpgsql VOLATILE
SET search_path = public, pg_temp
AS $fn$
DECLARE
    lesson lessons;
BEGIN
    SELECT * INTO lesson FROM lessons l WHERE l.id = quizmo_teachers_open_lesson.lesson_id
    FOR UPDATE;
    IF lesson.id IS NULL THEN
        RAISE EXCEPTION 'There is no such lesson.' USING ERRCODE = 'QZ001';
    END IF;
    IF lesson.teacher <> session_user THEN
        RAISE EXCEPTION 'The lesson was handed out by another teacher.' USING ERRCODE = 'QZ001';
    END IF;
    IF lesson.closed_at IS NOT NULL THEN
        RAISE EXCEPTION 'The lesson is closed.' USING ERRCODE = 'QZ001';
    END IF;
    RETURN lesson;
END
$fn$;

-- The teacher who handed a lesson out pauses it (`paused`): no answer is
-- taken (QZ002) and every attempt's clock stands; or lets it go on: every
-- attempt not ended has its deadline moved on by the pause's length.
-- Pausing a paused lesson, or letting one go on that is not paused,
-- changes nothing. Tells the desks of the room (quizmo_lessons, the room)
-- and the teacher's window (quizmo_lesson_progress, the lesson's id).
-- Refused (QZ001): a lesson there is not, another teacher's, a closed one.
CREATE OR REPLACE FUNCTION quizmo_pause_lesson(lesson_id bigint, paused boolean) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, pg_temp
SET lock_timeout = '5s'
AS $fn$
#variable_conflict use_column
DECLARE
    lesson lessons;
BEGIN
    lesson := quizmo_teachers_open_lesson(quizmo_pause_lesson.lesson_id);
    IF quizmo_pause_lesson.paused IS NULL
        OR quizmo_pause_lesson.paused = (lesson.paused_at IS NOT NULL) THEN
        RETURN;
    END IF;
    IF quizmo_pause_lesson.paused THEN
        UPDATE lessons SET paused_at = now() WHERE id = lesson.id;
    ELSE
        UPDATE attempts SET deadline = deadline + (now() - lesson.paused_at)
        WHERE lesson_id = lesson.id AND ended_at IS NULL AND deadline IS NOT NULL;
        UPDATE lessons SET paused_at = NULL WHERE id = lesson.id;
    END IF;
    PERFORM pg_notify('quizmo_lessons', lesson.room);
    PERFORM pg_notify('quizmo_lesson_progress', lesson.id::text);
END
$fn$;

-- The teacher who handed a lesson out gives one attempt (`attempt_id`; NULL:
-- every attempt not ended) `seconds` more: its deadline moves on by them.
-- The number of attempts given it; an ended attempt is given none. Tells
-- as quizmo_pause_lesson does. Refused (QZ001): a lesson there is not,
-- another teacher's, a closed one, one without a time limit; an attempt
-- not at this lesson; seconds outside 1..86,400.
CREATE OR REPLACE FUNCTION quizmo_extend_time(lesson_id bigint, attempt_id bigint,
                                              seconds integer)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, pg_temp
SET lock_timeout = '5s'
AS $fn$
#variable_conflict use_column
DECLARE
    lesson lessons;
    moved integer;
BEGIN
    lesson := quizmo_teachers_open_lesson(quizmo_extend_time.lesson_id);
    IF (quizmo_settings(lesson.settings)->>'time_limit')::integer = 0 THEN
        RAISE EXCEPTION 'The lesson has no time limit.' USING ERRCODE = 'QZ001';
    END IF;
    IF quizmo_extend_time.seconds IS NULL OR quizmo_extend_time.seconds NOT BETWEEN 1 AND 86400 THEN
        RAISE EXCEPTION 'The extra time is not from 1 to 86400 seconds.' USING ERRCODE = 'QZ001';
    END IF;
    IF quizmo_extend_time.attempt_id IS NOT NULL
        AND NOT EXISTS (SELECT FROM attempts a WHERE a.id = quizmo_extend_time.attempt_id
                                                 AND a.lesson_id = lesson.id) THEN
        RAISE EXCEPTION 'The lesson has no such attempt.' USING ERRCODE = 'QZ001';
    END IF;
    UPDATE attempts a SET deadline = a.deadline + make_interval(secs => quizmo_extend_time.seconds)
    WHERE a.lesson_id = lesson.id AND a.ended_at IS NULL AND a.deadline IS NOT NULL
        AND (quizmo_extend_time.attempt_id IS NULL OR a.id = quizmo_extend_time.attempt_id);
    GET DIAGNOSTICS moved = ROW_COUNT;
    PERFORM pg_notify('quizmo_lessons', lesson.room);
    PERFORM pg_notify('quizmo_lesson_progress', lesson.id::text);
    RETURN moved;
END
$fn$;

-- The test one pupil got, for the teacher who handed the lesson out to
-- print the pupil's sheet and its key: JSON as quizmo_hand_out takes it
--   {"title", "room", "fingerprint", "pupil", "settings",
--    "questions": [{"position", "kind", "text", "answer", "marks",
--                   "choices": [..], "right_choice": n (-1: none),
--                   "picture": base64, "picture_name",
--                   "labels": [{"text", "top", "left", "x1", "y1", "x2", "y2"}]}]}
-- with the questions in the pupil's order, each with its position as
-- handed out, and the choices in the pupil's order (right_choice among
-- them). Refused (QZ001): an attempt there is not, or at another teacher's
-- lesson.
CREATE OR REPLACE FUNCTION quizmo_attempt_variant(attempt_id bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = public, pg_temp
AS $fn$
#variable_conflict use_column
DECLARE
    one attempts;
    lesson lessons;
    settings jsonb;
BEGIN
    SELECT * INTO one FROM attempts WHERE id = quizmo_attempt_variant.attempt_id;
    IF one.id IS NOT NULL THEN
        SELECT * INTO lesson FROM lessons WHERE id = one.lesson_id;
    END IF;
    IF one.id IS NULL OR lesson.teacher <> session_user THEN
        RAISE EXCEPTION 'There is no such attempt at a lesson of yours.' USING ERRCODE = 'QZ001';
    END IF;
    settings := quizmo_settings(lesson.settings);
    RETURN jsonb_build_object(
        'title', lesson.title, 'room', lesson.room, 'fingerprint', lesson.fingerprint,
        'pupil', one.pupil, 'settings', settings,
        'questions', coalesce((
            SELECT jsonb_agg(jsonb_build_object(
                       'position', q.position, 'kind', q.kind, 'text', q.body->'text',
                       'marks', q.marks, 'picture_name', q.picture_name,
                       'picture', translate(encode(coalesce(q.picture, ''), 'base64'),
                                            E'\n', ''))
                       || CASE q.kind
                          WHEN 'direct' THEN jsonb_build_object('answer', k.key->'answer')
                          WHEN 'choice' THEN jsonb_build_object(
                              'choices', (SELECT coalesce(jsonb_agg(q.body->'choices'->o.i
                                                                    ORDER BY o.n), '[]'::jsonb)
                                          FROM unnest(c.shown) WITH ORDINALITY AS o(i, n)),
                              'right_choice', coalesce(array_position(
                                  c.shown, (k.key->>'right_choice')::integer) - 1, -1))
                          ELSE jsonb_build_object(
                              'labels', (SELECT coalesce(jsonb_agg(
                                                     l.v || jsonb_build_object(
                                                         'text', k.key->'labels'->(l.n - 1)::integer)
                                                     ORDER BY l.n), '[]'::jsonb)
                                         FROM jsonb_array_elements(q.body->'labels')
                                              WITH ORDINALITY AS l(v, n)))
                          END
                       ORDER BY d.shown)
            FROM quizmo_drawn(lesson.id, one.seed) d
            JOIN lesson_questions q ON q.lesson_id = lesson.id AND q.position = d.position
            JOIN lesson_keys k ON k.lesson_id = q.lesson_id AND k.position = q.position
            CROSS JOIN LATERAL (
                SELECT quizmo_choice_order(one.seed, q.position,
                                           CASE WHEN q.kind = 'choice'
                                                THEN jsonb_array_length(q.body->'choices')
                                                ELSE 0 END,
                                           (settings->>'shuffle_choices')::boolean) AS shown) c),
            '[]'::jsonb))::text;
END
$fn$;

-- A fingerprint of everything a lesson's board shows (quizmo_lesson_board):
-- it changes when an answer is stored or marked again, a pupil joins or
-- ends, the lesson is paused, goes on or closes, a deadline moves, a desk
-- turns away or a pupil's time runs out. The teacher's window asks it
-- twice a second, and reads the board again only when it changed: one
-- pass over the lesson's attempts, none over its answers. Any teacher may
-- ask it. Refused (QZ001) for a lesson there is not.
CREATE OR REPLACE FUNCTION quizmo_lesson_version(lesson_id bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = public, pg_temp
AS $fn$
#variable_conflict use_column
DECLARE
    lesson lessons;
    away_after CONSTANT interval := interval '60 seconds';
    version text;
BEGIN
    SELECT * INTO lesson FROM lessons WHERE id = quizmo_lesson_version.lesson_id;
    IF lesson.id IS NULL THEN
        RAISE EXCEPTION 'There is no such lesson.' USING ERRCODE = 'QZ001';
    END IF;
    SELECT concat_ws(' ', lesson.closed_at IS NOT NULL,
                     coalesce(extract(epoch FROM lesson.paused_at)::text, '-'),
                     count(*), count(a.ended_at), coalesce(sum(a.changes), 0),
                     coalesce(sum(extract(epoch FROM a.deadline)), 0),
                     count(*) FILTER (WHERE a.ended_at IS NULL
                                          AND a.deadline + interval '5 seconds'
                                              < coalesce(lesson.paused_at, now())),
                     count(*) FILTER (WHERE a.ended_at IS NULL
                                          AND a.last_seen < now() - away_after
                                          AND NOT EXISTS (SELECT FROM pg_stat_activity p
                                                          WHERE p.usename = a.desk)),
                     (SELECT count(*) FROM lesson_key_changes c WHERE c.lesson_id = lesson.id))
    INTO version
    FROM attempts a WHERE a.lesson_id = lesson.id;
    RETURN version;
END
$fn$;

-- The pupils who joined a lesson, in the order they joined, with what the
-- server has marked: answered of asked (the questions each was asked), the
-- score and possible marks, and whether they finished. Any teacher may read it (they read every run).
CREATE OR REPLACE FUNCTION quizmo_lesson_pupils(lesson_id bigint)
RETURNS TABLE (attempt_id bigint, pupil text, desk text, answered integer, asked integer,
               score integer, possible integer, finished boolean, last_seen timestamptz)
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = public, pg_temp
AS $$
    SELECT a.id, a.pupil, a.desk, s.answered, q.asked, s.score, q.possible, a.finished,
           a.last_seen
    FROM attempts a
    CROSS JOIN LATERAL (SELECT count(*)::integer AS asked,
                               coalesce(sum(lq.marks), 0)::integer AS possible
                        FROM quizmo_drawn($1, a.seed) d
                        JOIN lesson_questions lq ON lq.lesson_id = $1
                            AND lq.position = d.position) q
    CROSS JOIN LATERAL (SELECT count(*)::integer AS answered,
                               coalesce(sum(la.gained), 0)::integer AS score
                        FROM lesson_answers la WHERE la.attempt_id = a.id) s
    WHERE a.lesson_id = $1
    ORDER BY a.id
$$;

-- A lesson's board, as the teacher watches it: each attempt with the verdict
-- on each question answered so far, and each question's sums. JSON
--   {"lesson", "title", "room", "closed": bool, "paused": bool,
--    "settings": {as lessons.settings, every key there}, "away_after": seconds,
--    "questions": [{"position", "kind", "text", "marks", "answered",
--                   "right", "choices": [..], "chosen": [n, ..], "none": n}],
--    "pupils": [{"attempt", "pupil", "desk", "state", "score", "possible",
--                "seconds_left": seconds | null, "asked": [position, ..],
--                "answered": [{"position", "gained", "marks", "parts_right"}]}]}
-- with the questions in the order handed out and the pupils in the order
-- they joined; texts as the desks write them. Positions and choices are
-- those handed out, whatever order each pupil was shown; a pupil's "asked"
-- holds the positions of the questions it was asked, in its order, and its
-- "possible" their marks. A question's "text" is a
-- labelling question's picture's name; "right" counts the answers that
-- gained every mark; "chosen" counts, for a multiple-choice question, the
-- answers that chose each choice, and "none" those that chose none. A
-- pupil's "state": 'time_up' (ended at its deadline, or not ended and past
-- it by more than the 5 seconds' grace an answer has), 'finished' (went
-- through to the end), 'handed_in' (stopped, or handed in as it stood when
-- the lesson closed), 'away' (not
-- ended, no call from its desk for `away_after` seconds, 60, and no
-- connection of the desk's login to this server: a desk thinking long over
-- one question keeps its connection and is not away), else 'working'. Any
-- teacher may read it (they read every run). Refused (QZ001) for a lesson
-- there is not.
CREATE OR REPLACE FUNCTION quizmo_lesson_board(lesson_id bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = public, pg_temp
AS $fn$
#variable_conflict use_column
DECLARE
    lesson lessons;
    away_after CONSTANT integer := 60;
BEGIN
    SELECT * INTO lesson FROM lessons WHERE id = quizmo_lesson_board.lesson_id;
    IF lesson.id IS NULL THEN
        RAISE EXCEPTION 'There is no such lesson.' USING ERRCODE = 'QZ001';
    END IF;
    RETURN (
        WITH given AS (
            SELECT la.attempt_id, la.position, la.answer, la.gained, la.marks, la.parts_right
            FROM attempts a JOIN lesson_answers la ON la.attempt_id = a.id
            WHERE a.lesson_id = lesson.id),
        sums AS (
            SELECT position, count(*)::integer AS answered,
                   count(*) FILTER (WHERE gained = marks)::integer AS right_ones
            FROM given GROUP BY position),
        chosen AS (
            SELECT position, (answer->>'chosen')::integer AS choice, count(*)::integer AS n
            FROM given WHERE answer ? 'chosen' GROUP BY 1, 2)
        SELECT jsonb_build_object(
            'lesson', lesson.id, 'title', lesson.title, 'room', lesson.room,
            'closed', lesson.closed_at IS NOT NULL, 'paused', lesson.paused_at IS NOT NULL,
            'settings', quizmo_settings(lesson.settings), 'away_after', away_after,
            'questions', coalesce((
                SELECT jsonb_agg(jsonb_build_object(
                    'position', q.position, 'kind', q.kind,
                    'text', CASE WHEN q.kind = 'labelling' THEN q.picture_name
                                 ELSE q.body->>'text' END,
                    'marks', q.marks,
                    'answered', coalesce(s.answered, 0), 'right', coalesce(s.right_ones, 0),
                    'choices', CASE WHEN q.kind = 'choice' THEN q.body->'choices'
                                    ELSE '[]'::jsonb END,
                    'chosen', CASE WHEN q.kind = 'choice' THEN (
                        SELECT coalesce(jsonb_agg(coalesce(c.n, 0) ORDER BY g.i), '[]'::jsonb)
                        FROM generate_series(0, jsonb_array_length(q.body->'choices') - 1) AS g(i)
                        LEFT JOIN chosen c ON c.position = q.position AND c.choice = g.i)
                        ELSE '[]'::jsonb END,
                    'none', coalesce((SELECT sum(c.n) FROM chosen c
                                      WHERE c.position = q.position AND c.choice < 0), 0))
                    ORDER BY q.position)
                FROM lesson_questions q LEFT JOIN sums s ON s.position = q.position
                WHERE q.lesson_id = lesson.id), '[]'::jsonb),
            'pupils', coalesce((
                SELECT jsonb_agg(jsonb_build_object(
                    'attempt', a.id, 'pupil', a.pupil, 'desk', a.desk,
                    'state', CASE
                        WHEN a.time_up OR (a.ended_at IS NULL AND a.deadline + interval '5 seconds'
                                           < coalesce(lesson.paused_at, now())) THEN 'time_up'
                        WHEN a.ended_at IS NOT NULL AND a.finished THEN 'finished'
                        WHEN a.ended_at IS NOT NULL THEN 'handed_in'
                        WHEN a.last_seen < now() - make_interval(secs => away_after)
                             AND NOT EXISTS (SELECT FROM pg_stat_activity p
                                             WHERE p.usename = a.desk) THEN 'away'
                        ELSE 'working' END,
                    'score', coalesce((SELECT sum(g.gained) FROM given g
                                       WHERE g.attempt_id = a.id), 0),
                    'possible', drawn.possible,
                    'seconds_left', quizmo_seconds_left(a.deadline, a.ended_at, lesson.paused_at),
                    'asked', drawn.asked,
                    'answered', coalesce((
                        SELECT jsonb_agg(jsonb_build_object(
                            'position', g.position, 'gained', g.gained, 'marks', g.marks,
                            'parts_right', g.parts_right) ORDER BY g.position)
                        FROM given g WHERE g.attempt_id = a.id), '[]'::jsonb))
                    ORDER BY a.id)
                FROM attempts a
                CROSS JOIN LATERAL (
                    SELECT coalesce(jsonb_agg(d.position ORDER BY d.shown), '[]'::jsonb) AS asked,
                           coalesce(sum(q.marks), 0)::integer AS possible
                    FROM quizmo_drawn(lesson.id, a.seed) d
                    JOIN lesson_questions q ON q.lesson_id = lesson.id
                        AND q.position = d.position) drawn
                WHERE a.lesson_id = lesson.id), '[]'::jsonb)))::text;
END
$fn$;

-- This teacher's lessons: the open ones, then the 100 closed most recently
-- handed out, newest first.
CREATE OR REPLACE FUNCTION quizmo_my_lessons()
RETURNS TABLE (lesson_id bigint, title text, room text, handed_out_at timestamptz,
               closed_at timestamptz, questions integer, pupils integer)
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = public, pg_temp
AS $$
    SELECT l.id, l.title, l.room, l.handed_out_at, l.closed_at,
           (SELECT count(*)::integer FROM lesson_questions q WHERE q.lesson_id = l.id),
           (SELECT count(*)::integer FROM attempts a WHERE a.lesson_id = l.id)
    FROM ((SELECT * FROM lessons WHERE teacher = session_user AND closed_at IS NULL)
          UNION ALL
          (SELECT * FROM lessons WHERE teacher = session_user AND closed_at IS NOT NULL
           ORDER BY handed_out_at DESC, id DESC LIMIT 100)) l
    ORDER BY l.closed_at IS NOT NULL, l.handed_out_at DESC, l.id DESC
$$;

-- The lessons open to `room` (its letter case and the blanks around it
-- not counting), newest first. A room of more than 100 characters has none.
CREATE OR REPLACE FUNCTION quizmo_open_lessons(desk_version integer, room text)
RETURNS TABLE (lesson_id bigint, title text, teacher text, handed_out_at timestamptz,
               questions integer)
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = public, pg_temp
AS $fn$
#variable_conflict use_column
BEGIN
    PERFORM quizmo_check_version(desk_version);
    IF length(quizmo_open_lessons.room) > 100 THEN
        RETURN;
    END IF;
    RETURN QUERY
        SELECT l.id, l.title, l.teacher, l.handed_out_at,
               (SELECT count(*)::integer FROM lesson_questions q WHERE q.lesson_id = l.id)
        FROM lessons l
        WHERE lower(l.room) = lower(btrim(quizmo_open_lessons.room)) AND l.closed_at IS NULL
        ORDER BY l.handed_out_at DESC, l.id DESC;
END
$fn$;

-- An attempt as its desk may see it: the questions this pupil is asked as
-- pupils see them (no right answer), in the order shown, each with its
-- position as handed out and its choices in the order shown; and what has
-- been marked. JSON
--   {"lesson", "title", "room", "teacher", "closed", "pupil", "ended",
--    "finished", "settings": {as lessons.settings, every key there},
--    "feedback": "each" | "end" | "close", "time_limit": seconds,
--    "seconds_left": seconds | null, "paused": bool, "time_up": bool,
--    "questions": [{"position", "kind", "text", "choices", "marks",
--                   "picture": base64, "picture_name",
--                   "labels": [{"top", "left", "x1", "y1", "x2", "y2"}]}],
--    "answered": [{"position", "gained", "marks", "parts_right"}]}.
-- While the feedback withholds the verdicts (quizmo_verdicts_shown) each
-- answered entry is {"position", "kept": true}. "seconds_left" is by this
-- server's clock, standing while the lesson is paused (null: no time
-- limit); "time_up": the attempt ended at its deadline, or has not ended
-- and the deadline has passed.
CREATE OR REPLACE FUNCTION quizmo_attempt_json(one attempts) RETURNS jsonb
LANGUAGE sql STABLE
SET search_path = public, pg_temp
AS $$
    SELECT jsonb_build_object(
        'lesson', l.id, 'title', l.title, 'room', l.room, 'teacher', l.teacher,
        'closed', l.closed_at IS NOT NULL, 'pupil', one.pupil,
        'ended', one.ended_at IS NOT NULL, 'finished', one.finished,
        'settings', s.st, 'feedback', s.st->>'feedback',
        'time_limit', (s.st->>'time_limit')::integer,
        'seconds_left', quizmo_seconds_left(one.deadline, one.ended_at, l.paused_at),
        'paused', l.paused_at IS NOT NULL,
        'time_up', one.time_up OR (one.ended_at IS NULL AND one.deadline IS NOT NULL
                                   AND coalesce(l.paused_at, now()) >= one.deadline),
        'questions', coalesce((
            SELECT jsonb_agg(q.body || jsonb_build_object(
                       'position', q.position, 'kind', q.kind, 'marks', q.marks,
                       'picture_name', q.picture_name,
                       'picture', translate(encode(coalesce(q.picture, ''), 'base64'),
                                            E'\n', ''))
                       || CASE WHEN q.kind = 'choice' AND (s.st->>'shuffle_choices')::boolean
                          THEN jsonb_build_object('choices', (
                              SELECT jsonb_agg(q.body->'choices'->o.i ORDER BY o.n)
                              FROM unnest(quizmo_choice_order(
                                       one.seed, q.position,
                                       jsonb_array_length(q.body->'choices'), true))
                                   WITH ORDINALITY AS o(i, n)))
                          ELSE '{}'::jsonb END
                       ORDER BY d.shown)
            FROM quizmo_drawn(l.id, one.seed) d
            JOIN lesson_questions q ON q.lesson_id = l.id AND q.position = d.position),
            '[]'::jsonb),
        'answered', coalesce((
            SELECT jsonb_agg(CASE WHEN quizmo_verdicts_shown(s.st, one.ended_at IS NOT NULL,
                                                             l.closed_at IS NOT NULL)
                                  THEN jsonb_build_object(
                                      'position', a.position, 'gained', a.gained,
                                      'marks', a.marks, 'parts_right', a.parts_right)
                                  ELSE jsonb_build_object('position', a.position, 'kept', true)
                                  END ORDER BY a.position)
            FROM lesson_answers a WHERE a.attempt_id = one.id), '[]'::jsonb))
    FROM lessons l CROSS JOIN LATERAL (SELECT quizmo_settings(l.settings) AS st) s
    WHERE l.id = one.lesson_id
$$;

-- A pupil joins an open lesson: a new attempt, and its secret, which only
-- the desk that joined holds and which every call of the attempt gives.
-- The attempt's seed is drawn here, and its deadline set from the
-- lesson's time limit (counted from the end of a pause the lesson is in).
-- JSON {"attempt": id, "secret": "...", and the attempt as
-- quizmo_attempt_json gives it}. Refused (QZ001): a lesson there is not or
-- that is closed, a pupil's name of more than 1,000 characters, a pupil
-- who has used the lesson's attempts per pupil (the pupil known by the
-- name as quizmo_pupil_key takes it), a desk's 101st attempt at one lesson,
-- a lesson's 5,001st.
CREATE OR REPLACE FUNCTION quizmo_join_lesson(desk_version integer, lesson_id bigint, pupil text)
RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, pg_temp
SET lock_timeout = '5s'
AS $fn$
#variable_conflict use_column
DECLARE
    lesson lessons;
    settings jsonb;
    secret text;
    who text;
    one attempts;
BEGIN
    PERFORM quizmo_check_version(desk_version);
    -- Shared: a close waits for the join, and a join for a close.
    SELECT * INTO lesson FROM lessons WHERE id = quizmo_join_lesson.lesson_id FOR SHARE;
    IF lesson.id IS NULL THEN
        RAISE EXCEPTION 'There is no such lesson.' USING ERRCODE = 'QZ001';
    END IF;
    IF lesson.closed_at IS NOT NULL THEN
        RAISE EXCEPTION 'The lesson is closed.' USING ERRCODE = 'QZ001';
    END IF;
    IF quizmo_join_lesson.pupil IS NULL OR length(quizmo_join_lesson.pupil) > 1000 THEN
        RAISE EXCEPTION 'The pupil''s name is missing or longer than 1000 characters.'
            USING ERRCODE = 'QZ001';
    END IF;
    IF (SELECT count(*) FROM attempts a WHERE a.lesson_id = lesson.id AND a.desk = session_user)
        >= 100 THEN
        RAISE EXCEPTION 'This desk has joined the lesson 100 times already.'
            USING ERRCODE = 'QZ001';
    END IF;
    IF (SELECT count(*) FROM attempts a WHERE a.lesson_id = lesson.id) >= 5000 THEN
        RAISE EXCEPTION 'The lesson has 5000 attempts already.' USING ERRCODE = 'QZ001';
    END IF;
    settings := quizmo_settings(lesson.settings);
    IF (settings->>'attempts')::integer > 0 THEN
        -- Two desks joining as one pupil at once: the second counts the first.
        who := quizmo_pupil_key(quizmo_join_lesson.pupil, session_user);
        PERFORM pg_advisory_xact_lock(hashtext('quizmo_join ' || lesson.id), hashtext(who));
        IF (SELECT count(*) FROM attempts a
            WHERE a.lesson_id = lesson.id AND quizmo_pupil_key(a.pupil, a.desk) = who)
            >= (settings->>'attempts')::integer THEN
            RAISE EXCEPTION 'You have no attempt left at this lesson (Attempts per pupil: %).',
                settings->>'attempts' USING ERRCODE = 'QZ001';
        END IF;
    END IF;
    -- 244 random bits: two version 4 UUIDs' random parts.
    secret := replace(gen_random_uuid()::text || gen_random_uuid()::text, '-', '');
    INSERT INTO attempts (lesson_id, pupil, desk, secret_hash, seed, deadline)
    VALUES (lesson.id, quizmo_join_lesson.pupil, session_user,
            sha256(convert_to(secret, 'UTF8')),
            floor(random() * 9007199254740992)::bigint,
            CASE WHEN (settings->>'time_limit')::integer > 0
                 THEN coalesce(lesson.paused_at, now())
                      + make_interval(secs => (settings->>'time_limit')::integer) END)
    RETURNING * INTO one;
    PERFORM pg_notify('quizmo_lesson_progress', lesson.id::text);
    RETURN (quizmo_attempt_json(one) || jsonb_build_object('attempt', one.id, 'secret', secret))::text;
END
$fn$;

-- The attempt again, as quizmo_attempt_json gives it: what a desk started
-- anew reads to go on. Refused (QZ001) with a wrong secret or from another
-- login.
CREATE OR REPLACE FUNCTION quizmo_attempt(attempt_id bigint, secret text) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, pg_temp
SET lock_timeout = '5s'
AS $fn$
#variable_conflict use_column
DECLARE
    one attempts;
BEGIN
    one := quizmo_own_attempt(quizmo_attempt.attempt_id, quizmo_attempt.secret);
    UPDATE attempts SET last_seen = now() WHERE id = one.id;
    RETURN quizmo_attempt_json(one)::text;
END
$fn$;

-- What a desk looks at while its pupil works, every few seconds: JSON
-- {"seconds_left": seconds | null, "paused", "closed", "ended", "time_up"}
-- as quizmo_attempt_json gives them ("closed": the lesson). Refused (QZ001)
-- with a wrong secret or from another login.
CREATE OR REPLACE FUNCTION quizmo_attempt_state(attempt_id bigint, secret text) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, pg_temp
SET lock_timeout = '5s'
AS $fn$
#variable_conflict use_column
DECLARE
    one attempts;
    lesson lessons;
BEGIN
    one := quizmo_own_attempt(quizmo_attempt_state.attempt_id, quizmo_attempt_state.secret);
    SELECT * INTO lesson FROM lessons WHERE id = one.lesson_id;
    UPDATE attempts SET last_seen = now() WHERE id = one.id;
    RETURN jsonb_build_object(
        'seconds_left', quizmo_seconds_left(one.deadline, one.ended_at, lesson.paused_at),
        'paused', lesson.paused_at IS NOT NULL,
        'closed', lesson.closed_at IS NOT NULL,
        'ended', one.ended_at IS NOT NULL,
        'time_up', one.time_up OR (one.ended_at IS NULL AND one.deadline IS NOT NULL
                                   AND coalesce(lesson.paused_at, now()) >= one.deadline))::text;
END
$fn$;

-- Stores and marks the answer to question `position` (as handed out) of the
-- attempt and returns the verdict, JSON {"gained", "marks", "parts_right",
-- "seconds_left"}: no right answer in it; while the lesson's feedback
-- withholds the verdicts (quizmo_verdicts_shown) {"kept": true, "marks",
-- "seconds_left"}. `answer` is JSON: {"text": ".."} for a direct question,
-- {"chosen": n} (-1: none; the choice's index in the order this pupil was
-- shown the choices, kept and marked as the index handed out) for a
-- multiple-choice one, {"labels": [..]} (one text a label, in order) for
-- labels; an answer may hold all three, and the one of the question's kind
-- is taken. The first answer to a question holds: a repeat gives the
-- verdict stored, whatever it holds, and so does a repeat after the
-- attempt ended. No one is told (the teacher's window asks
-- quizmo_lesson_version): a notification at each answer would make every
-- answer's commit wait for the others'. What it refuses, with QZ001: a
-- wrong secret or another login's attempt; a question the lesson does not
-- have, or that this pupil was not asked; an answer after the attempt
-- ended or the lesson closed, or more than 5 seconds after the attempt's
-- deadline ("The time is up."); an answer of more than 256 kB (its JSON),
-- not of the question's kind, a text or label of more than 20,000
-- characters, more than 12 labels, a choice that is no whole number from
-- -1 to 1,000. With QZ002, while the teacher has paused the lesson (the
-- desk sends it again once the lesson goes on).
CREATE OR REPLACE FUNCTION quizmo_answer(attempt_id bigint, secret text, "position" integer,
                                         answer text)
RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, pg_temp
SET lock_timeout = '5s'
AS $fn$
#variable_conflict use_column
DECLARE
    one attempts;
    lesson lessons;
    settings jsonb;
    kept lesson_answers;
    question lesson_questions;
    given jsonb;
    bad boolean;
    verdict record;
    chosen integer;
    shown_order integer[];
BEGIN
    one := quizmo_own_attempt(quizmo_answer.attempt_id, quizmo_answer.secret);
    SELECT * INTO lesson FROM lessons WHERE id = one.lesson_id;
    settings := quizmo_settings(lesson.settings);
    SELECT * INTO kept FROM lesson_answers a
    WHERE a.attempt_id = one.id AND a.position = quizmo_answer.position;
    IF kept.attempt_id IS NOT NULL THEN
        IF NOT quizmo_verdicts_shown(settings, one.ended_at IS NOT NULL,
                                     lesson.closed_at IS NOT NULL) THEN
            RETURN jsonb_build_object(
                'kept', true, 'marks', kept.marks,
                'seconds_left', quizmo_seconds_left(one.deadline, one.ended_at,
                                                    lesson.paused_at))::text;
        END IF;
        RETURN jsonb_build_object(
            'gained', kept.gained, 'marks', kept.marks, 'parts_right', kept.parts_right,
            'seconds_left', quizmo_seconds_left(one.deadline, one.ended_at,
                                                lesson.paused_at))::text;
    END IF;
    SELECT * INTO question FROM lesson_questions q
    WHERE q.lesson_id = one.lesson_id AND q.position = quizmo_answer.position;
    IF question.lesson_id IS NULL THEN
        RAISE EXCEPTION 'The lesson has no question %.', quizmo_answer.position
            USING ERRCODE = 'QZ001';
    END IF;
    IF (settings->>'draw')::integer > 0
        AND NOT EXISTS (SELECT FROM quizmo_drawn(lesson.id, one.seed) d
                        WHERE d.position = question.position) THEN
        RAISE EXCEPTION 'Question % is not one of this pupil''s.', question.position
            USING ERRCODE = 'QZ001';
    END IF;
    IF lesson.closed_at IS NOT NULL THEN
        RAISE EXCEPTION 'The lesson is closed.' USING ERRCODE = 'QZ001';
    END IF;
    IF one.ended_at IS NOT NULL THEN
        RAISE EXCEPTION 'The attempt has ended.' USING ERRCODE = 'QZ001';
    END IF;
    IF lesson.paused_at IS NOT NULL THEN
        RAISE EXCEPTION 'The teacher has paused the lesson.' USING ERRCODE = 'QZ002';
    END IF;
    IF one.deadline IS NOT NULL AND now() > one.deadline + interval '5 seconds' THEN
        RAISE EXCEPTION 'The time is up.' USING ERRCODE = 'QZ001';
    END IF;
    IF quizmo_answer.answer IS NULL OR octet_length(quizmo_answer.answer) > 262144 THEN
        RAISE EXCEPTION 'The answer is missing or larger than 256 kB.' USING ERRCODE = 'QZ001';
    END IF;
    given := quizmo_answer.answer::jsonb;
    bad := CASE question.kind
        WHEN 'direct' THEN
            jsonb_typeof(given->'text') IS DISTINCT FROM 'string'
            OR length(given->>'text') > 20000
        WHEN 'choice' THEN
            jsonb_typeof(given->'chosen') IS DISTINCT FROM 'number'
            OR (given->>'chosen') !~ '^-?[0-9]{1,4}$'
            OR (given->>'chosen')::integer NOT BETWEEN -1 AND 1000
        ELSE
            jsonb_typeof(given->'labels') IS DISTINCT FROM 'array'
            OR jsonb_array_length(given->'labels') > 12
            OR EXISTS (SELECT FROM jsonb_array_elements(given->'labels') AS l(v)
                       WHERE jsonb_typeof(l.v) IS DISTINCT FROM 'string'
                           OR length(l.v #>> '{}') > 20000)
        END;
    IF jsonb_typeof(given) IS DISTINCT FROM 'object' OR bad THEN
        RAISE EXCEPTION 'The answer is not written as Quizmo writes an answer to this question.'
            USING ERRCODE = 'QZ001';
    END IF;
    -- A choice as this pupil was shown it, back to its index as handed out.
    IF question.kind = 'choice' AND (settings->>'shuffle_choices')::boolean THEN
        chosen := (given->>'chosen')::integer;
        shown_order := quizmo_choice_order(one.seed, question.position,
                                           jsonb_array_length(question.body->'choices'), true);
        IF chosen BETWEEN 0 AND cardinality(shown_order) - 1 THEN
            given := jsonb_set(given, '{chosen}', to_jsonb(shown_order[chosen + 1]));
        END IF;
    END IF;
    -- Only what answers this kind of question is kept.
    given := jsonb_build_object(CASE question.kind WHEN 'direct' THEN 'text'
                                                   WHEN 'choice' THEN 'chosen'
                                                   ELSE 'labels' END,
                                given->CASE question.kind WHEN 'direct' THEN 'text'
                                                          WHEN 'choice' THEN 'chosen'
                                                          ELSE 'labels' END);
    SELECT m.parts_right, m.gained INTO verdict
    FROM lesson_keys k,
         quizmo_mark(question.kind, k.key,
                     CASE WHEN question.kind = 'choice'
                          THEN jsonb_array_length(question.body->'choices') ELSE 0 END,
                     question.marks, given) AS m
    WHERE k.lesson_id = question.lesson_id AND k.position = question.position;
    INSERT INTO lesson_answers (attempt_id, position, answer, parts_right, gained, marks)
    VALUES (one.id, question.position, given, verdict.parts_right, verdict.gained,
            question.marks);
    UPDATE attempts SET last_seen = now(), changes = changes + 1 WHERE id = one.id;
    IF NOT quizmo_verdicts_shown(settings, false, false) THEN
        RETURN jsonb_build_object(
            'kept', true, 'marks', question.marks,
            'seconds_left', quizmo_seconds_left(one.deadline, NULL, NULL))::text;
    END IF;
    RETURN jsonb_build_object('gained', verdict.gained, 'marks', question.marks,
                              'parts_right', verdict.parts_right,
                              'seconds_left', quizmo_seconds_left(one.deadline, NULL, NULL))::text;
END
$fn$;

-- Ends the attempt (`finished`: the pupil went through to the end; false:
-- stopped) and keeps it as a run; the server's sums, JSON {"score",
-- "possible", "time_up"}, whatever a desk may claim: possible is the marks
-- of the questions this pupil was asked, time_up whether it ended at or
-- after its deadline. With the feedback "close" while the lesson is open,
-- {"handed_in": true, "time_up"}: the sums come once it closes
-- (quizmo_attempt). An attempt ended already (a repeat, or the lesson
-- closed) gives its sums again. Refused (QZ001) with a wrong secret or from
-- another login.
CREATE OR REPLACE FUNCTION quizmo_finish_attempt(attempt_id bigint, secret text,
                                                 finished boolean)
RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, pg_temp
SET lock_timeout = '5s'
AS $fn$
#variable_conflict use_column
DECLARE
    one attempts;
    lesson lessons;
    sums record;
BEGIN
    one := quizmo_own_attempt(quizmo_finish_attempt.attempt_id, quizmo_finish_attempt.secret);
    IF one.ended_at IS NULL THEN
        PERFORM quizmo_hand_in(one.id, coalesce(quizmo_finish_attempt.finished, false));
        UPDATE attempts SET last_seen = now() WHERE id = one.id;
        PERFORM pg_notify('quizmo_lesson_progress', one.lesson_id::text);
    END IF;
    SELECT * INTO lesson FROM lessons WHERE id = one.lesson_id;
    SELECT r.score, r.possible, a.time_up INTO sums
    FROM attempts a JOIN runs r ON r.id = a.run_id
    WHERE a.id = one.id;
    IF NOT quizmo_verdicts_shown(quizmo_settings(lesson.settings), true,
                                 lesson.closed_at IS NOT NULL) THEN
        RETURN jsonb_build_object('handed_in', true, 'time_up', sums.time_up)::text;
    END IF;
    RETURN jsonb_build_object('score', sums.score, 'possible', sums.possible,
                              'time_up', sums.time_up)::text;
END
$fn$;

-- Who may do what. Desks: their functions, nothing else (a server set up
-- by an earlier Quizmo let them insert into the tables directly).
REVOKE ALL ON runs, answers, unsent, quizmo_schema, lessons, lesson_questions, lesson_keys,
    attempts, lesson_answers, lesson_key_changes FROM PUBLIC, quizmo_desk;
REVOKE ALL ON SEQUENCE lesson_key_changes_id_seq FROM PUBLIC, quizmo_desk;
REVOKE ALL ON SEQUENCE runs_id_seq, lessons_id_seq, attempts_id_seq FROM PUBLIC, quizmo_desk;
GRANT SELECT ON runs, answers, quizmo_schema, lessons, lesson_key_changes TO quizmo_teacher;
-- The functions' owner: what they read and write, no more.
GRANT USAGE ON SCHEMA public TO quizmo_writer;
GRANT SELECT ON quizmo_schema TO quizmo_writer;
GRANT SELECT, INSERT ON runs, answers, lessons, lesson_questions, lesson_keys, attempts,
    lesson_answers TO quizmo_writer;
GRANT UPDATE (closed_at, paused_at) ON lessons TO quizmo_writer;
GRANT UPDATE (ended_at, finished, last_seen, run_id, deadline, time_up, changes) ON attempts
    TO quizmo_writer;
-- Putting a wrong key right (quizmo_accept_answer).
GRANT SELECT, INSERT ON lesson_key_changes TO quizmo_writer;
GRANT UPDATE (key) ON lesson_keys TO quizmo_writer;
GRANT UPDATE (parts_right, gained) ON lesson_answers TO quizmo_writer;
GRANT UPDATE (verdict, gained, parts_right, right_answer) ON answers TO quizmo_writer;
GRANT UPDATE (score, percentage) ON runs TO quizmo_writer;
ALTER FUNCTION quizmo_schema_version() OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_answers_of(jsonb) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_store_run(integer, text) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_mark(text, jsonb, integer, integer, jsonb) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_check_version(integer) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_own_attempt(bigint, text) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_hand_in(bigint, boolean) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_right_answer(text, jsonb, jsonb) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_accept_answer(bigint, integer, text, boolean) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_attempt_json(attempts) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_hand_out(integer, text) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_close_lesson(bigint) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_lesson_pupils(bigint) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_my_lessons() OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_lesson_board(bigint) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_open_lessons(integer, text) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_join_lesson(integer, bigint, text) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_attempt(bigint, text) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_answer(bigint, text, integer, text) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_finish_attempt(bigint, text, boolean) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_settings(jsonb) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_whole(jsonb) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_drawn(bigint, bigint) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_choice_order(bigint, integer, integer, boolean) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_pupil_key(text, text) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_seconds_left(timestamptz, timestamptz, timestamptz) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_verdicts_shown(jsonb, boolean, boolean) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_attempt_state(bigint, text) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_teachers_open_lesson(bigint) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_pause_lesson(bigint, boolean) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_extend_time(bigint, bigint, integer) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_attempt_variant(bigint) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_lesson_version(bigint) OWNER TO quizmo_writer;
REVOKE ALL ON FUNCTION quizmo_schema_version(), quizmo_answers_of(jsonb),
    quizmo_store_run(integer, text), quizmo_mark(text, jsonb, integer, integer, jsonb),
    quizmo_check_version(integer), quizmo_own_attempt(bigint, text),
    quizmo_hand_in(bigint, boolean), quizmo_attempt_json(attempts), quizmo_hand_out(integer, text),
    quizmo_close_lesson(bigint), quizmo_lesson_pupils(bigint), quizmo_my_lessons(),
    quizmo_lesson_board(bigint), quizmo_open_lessons(integer, text), quizmo_join_lesson(integer, bigint, text),
    quizmo_attempt(bigint, text), quizmo_answer(bigint, text, integer, text),
    quizmo_finish_attempt(bigint, text, boolean), quizmo_right_answer(text, jsonb, jsonb),
    quizmo_accept_answer(bigint, integer, text, boolean), quizmo_settings(jsonb),
    quizmo_whole(jsonb), quizmo_drawn(bigint, bigint),
    quizmo_choice_order(bigint, integer, integer, boolean), quizmo_pupil_key(text, text),
    quizmo_seconds_left(timestamptz, timestamptz, timestamptz),
    quizmo_verdicts_shown(jsonb, boolean, boolean), quizmo_attempt_state(bigint, text),
    quizmo_teachers_open_lesson(bigint), quizmo_pause_lesson(bigint, boolean),
    quizmo_extend_time(bigint, bigint, integer), quizmo_attempt_variant(bigint),
    quizmo_lesson_version(bigint) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION quizmo_schema_version() TO quizmo_desk, quizmo_teacher;
GRANT EXECUTE ON FUNCTION quizmo_store_run(integer, text) TO quizmo_desk;
GRANT EXECUTE ON FUNCTION quizmo_hand_out(integer, text), quizmo_close_lesson(bigint),
    quizmo_lesson_pupils(bigint), quizmo_my_lessons(), quizmo_lesson_board(bigint),
    quizmo_accept_answer(bigint, integer, text, boolean), quizmo_pause_lesson(bigint, boolean),
    quizmo_extend_time(bigint, bigint, integer), quizmo_attempt_variant(bigint),
    quizmo_lesson_version(bigint) TO quizmo_teacher;
GRANT EXECUTE ON FUNCTION quizmo_open_lessons(integer, text),
    quizmo_join_lesson(integer, bigint, text), quizmo_attempt(bigint, text),
    quizmo_answer(bigint, text, integer, text), quizmo_finish_attempt(bigint, text, boolean),
    quizmo_attempt_state(bigint, text) TO quizmo_desk, quizmo_teacher;

COMMIT;
