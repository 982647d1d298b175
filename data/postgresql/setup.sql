-- Quizmo's results on the school's PostgreSQL server.
--
-- Run as a superuser (the postgres account), in the database the desks send
-- to; running it again changes nothing, and it brings a server set up by an
-- earlier Quizmo up to this one in place, its runs kept:
--
--     psql -d quizmo -f setup.sql
--
-- It makes the tables (the same as each desk's own history, at the schema
-- version below), the functions desks store runs through, and three roles:
--   quizmo_desk     may store runs through quizmo_store_run, and nothing
--                   else: no table, no sequence;
--   quizmo_teacher  may read every run and answer;
--   quizmo_writer   owns the functions below and holds exactly what they
--                   need; no one logs in as it.
-- A desk's login:    CREATE ROLE desk07 LOGIN PASSWORD '...' IN ROLE quizmo_desk;
-- A teacher's login: CREATE ROLE mrsmith LOGIN PASSWORD '...' IN ROLE quizmo_teacher;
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
--                             Quizmo, not another try, puts right).
-- The tables' owner (whoever runs this script) stays the only one who can
-- change them.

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
INSERT INTO quizmo_schema (version) SELECT 5 WHERE NOT EXISTS (SELECT FROM quizmo_schema);
UPDATE quizmo_schema SET version = 5 WHERE version < 5;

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

-- Who may do what. Desks: the two functions, nothing else (a server set up
-- by an earlier Quizmo let them insert into the tables directly).
REVOKE ALL ON runs, answers, unsent, quizmo_schema FROM PUBLIC, quizmo_desk;
REVOKE ALL ON SEQUENCE runs_id_seq FROM PUBLIC, quizmo_desk;
GRANT SELECT ON runs, answers, quizmo_schema TO quizmo_teacher;
-- The functions' owner: what they read and write, no more.
GRANT USAGE ON SCHEMA public TO quizmo_writer;
GRANT SELECT ON quizmo_schema TO quizmo_writer;
GRANT SELECT, INSERT ON runs, answers TO quizmo_writer;
ALTER FUNCTION quizmo_schema_version() OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_answers_of(jsonb) OWNER TO quizmo_writer;
ALTER FUNCTION quizmo_store_run(integer, text) OWNER TO quizmo_writer;
REVOKE ALL ON FUNCTION quizmo_schema_version(), quizmo_answers_of(jsonb),
    quizmo_store_run(integer, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION quizmo_schema_version() TO quizmo_desk, quizmo_teacher;
GRANT EXECUTE ON FUNCTION quizmo_store_run(integer, text) TO quizmo_desk;

COMMIT;
